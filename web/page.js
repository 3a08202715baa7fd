// The page around the game: the language choice, the loading progress, the
// fullscreen button and the game's messages. It sets up `Module` for
// kalivera.js, which is loaded after it. Nothing is fetched from elsewhere.
(function () {
  'use strict';

  var params = new URLSearchParams(window.location.search);
  var select = document.getElementById('language');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');
  var message = document.getElementById('message');

  var texts = {
    ended: { en: 'The game has ended. Reload the page to play again.',
             ru: 'Игра окончена. Перезагрузите страницу, чтобы сыграть снова.' },
    failed: { en: 'The game could not start in this browser.',
              ru: 'Игра не может запуститься в этом браузере.' }
  };

  // ?lang=ru or ?lang=en, else the last choice, else the browser's language.
  function startingLanguage() {
    var asked = params.get('lang');
    if (asked === 'en' || asked === 'ru') return asked;
    try {
      var kept = window.localStorage.getItem('kalivera-language');
      if (kept === 'en' || kept === 'ru') return kept;
    } catch (e) { /* storage may be refused */ }
    return (navigator.language || '').toLowerCase().indexOf('ru') === 0 ? 'ru' : 'en';
  }

  function showLanguage(language) {
    document.documentElement.lang = language;
    document.querySelectorAll('[data-en]').forEach(function (element) {
      element.textContent = element.getAttribute('data-' + language);
    });
    document.getElementById('help').hidden = language !== 'en';
    document.getElementById('help-ru').hidden = language !== 'ru';
  }

  function say(key) { return texts[key][select.value]; }

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
  }

  var language = startingLanguage();
  select.value = language;
  showLanguage(language);
  select.addEventListener('change', function () {
    try { window.localStorage.setItem('kalivera-language', select.value); } catch (e) { /* not kept */ }
    showLanguage(select.value);
    select.blur();  // the keys go back to the game
  });

  // The page's own controls keep their keys; every other key is the game's.
  [select, document.getElementById('fullscreen')].forEach(function (control) {
    ['keydown', 'keyup'].forEach(function (type) {
      control.addEventListener(type, function (event) { event.stopPropagation(); });
    });
  });
  // Back to the game with a click on it (the game keeps the click to itself).
  canvas.addEventListener('mousedown', function () {
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (stage.requestFullscreen) stage.requestFullscreen();
  });

  var args = ['--language', language];
  var seed = params.get('seed');
  if (seed && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);

  window.Module = {
    arguments: args,
    // "Downloading data... (loaded/total)" while the data arrives, "" when the game runs.
    setStatus: function (text) {
      var counts = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (counts && Number(counts[2]) > 0) progress.value = Number(counts[1]) / Number(counts[2]);
    },
    onRuntimeInitialized: function () { loading.hidden = true; },
    showMessage: function (text) { showMessage(text); },
    onGameEnded: function () { showMessage(say('ended')); },
    onAbort: function () { loading.hidden = true; showMessage(say('failed')); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); }
  };
})();
