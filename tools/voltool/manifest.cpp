/*
 * Parses the pack manifest line by line and feeds a VolumeWriter: text after '#' is cut, blank
 * lines are skipped, and each line's words go to one directive. A sprites line opens a
 * SpriteSetWriter that collects the frame lines after it. Any other directive, and the end of the
 * file, first builds that set and adds it as one item, so a set ends at the next non-frame line.
 * Every error carries the manifest path and, except for an unreadable manifest or the last set
 * failing at end of file, the line number.
 */
#include "manifest.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "resources/sprite_set_writer.h"

namespace voltool {
namespace {

using Bytes = std::vector<uint8_t>;

// Returns false only when the file cannot be opened; the whole content is taken as raw bytes.
bool readBytes(const std::string& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Accepts only a whole word in int16 range: "12" passes, "12px" fails because used stops short,
// "40000" fails the range test, and a word that is no number makes stol throw, which ends as
// false.
bool parseInt16(const std::string& word, int16_t* value) {
  try {
    size_t used = 0;
    const long v = std::stol(word, &used);
    if (used != word.size() || v < -32768 || v > 32767) return false;
    *value = int16_t(v);
    return true;
  } catch (...) {
    return false;
  }
}

class ManifestReader {
 public:
  // folder_ keeps the trailing slash so file names append directly: "a/b/m.txt" gives "a/b/", a
  // bare "m.txt" gives "".
  ManifestReader(const std::string& path, resources::VolumeWriter* writer) : path_(path), writer_(writer) {
    const size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  bool run(std::string* error) {
    std::ifstream in(path_);
    if (!in) return fail(error, 0, "cannot be read");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const size_t hash = line.find('#');
      if (hash != std::string::npos) line.resize(hash);
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string word; words >> word;) w.push_back(word);
      if (w.empty()) continue;
      std::string why;
      if (!directive(w, &why)) return fail(error, number, why);
    }
    std::string why;
    // A set still open at end of file is built here, so its error carries no line number.
    if (!finishSprites(&why)) return fail(error, 0, why);
    return true;
  }

 private:
  bool fail(std::string* error, int line, const std::string& why) {
    *error = path_ + (line ? ":" + std::to_string(line) : "") + ": " + why;
    return false;
  }

  // PACKING is optional at index at: a missing word leaves kSmallest, one word there is parsed,
  // and any word after it is rejected.
  bool packingWord(const std::vector<std::string>& w, size_t at, resources::Packing* packing, std::string* why) {
    *packing = resources::Packing::kSmallest;
    if (w.size() <= at) return true;
    if (w.size() > at + 1) return (*why = "too many words"), false;
    if (!resources::parsePacking(w[at], packing))
      return (*why = "unknown packing \"" + w[at] + "\" (smallest, stored, lzss or huffman)"), false;
    return true;
  }

  bool file(const std::string& name, Bytes* bytes, std::string* why) {
    if (!readBytes(folder_ + name, bytes)) return (*why = folder_ + name + ": cannot be read"), false;
    return true;
  }

  bool directive(const std::vector<std::string>& w, std::string* why) {
    const std::string& verb = w[0];
    if (verb == "frame") return frame(w, why);
    // Every directive other than frame closes an open sprite set first, so the set's item is added
    // before the new scene file or item.
    if (!finishSprites(why)) return false;
    resources::Packing packing;
    if (verb == "scene" && w.size() == 2) {
      if (!writer_->addSceneFile(w[1])) return (*why = writer_->error()), false;
      return true;
    }
    if (verb == "item" && (w.size() == 3 || w.size() == 4)) {
      Bytes bytes;
      // The packing word is checked before the file is read, so a bad word fails without touching
      // the disk.
      if (!packingWord(w, 3, &packing, why) || !file(w[2], &bytes, why)) return false;
      if (!writer_->addItem(w[1], bytes.data(), bytes.size(), packing)) return (*why = writer_->error()), false;
      return true;
    }
    if (verb == "sprites" && (w.size() == 2 || w.size() == 3)) {
      // setPacking_ is kept until finishSprites adds the whole set with it.
      if (!packingWord(w, 2, &setPacking_, why)) return false;
      // Any earlier set was already closed by finishSprites above, so replacing sprites_ loses
      // nothing.
      sprites_ = std::make_unique<resources::SpriteSetWriter>();
      spritesName_ = w[1];
      return true;
    }
    *why = "expected scene NAME, item NAME FILE [PACKING], sprites NAME [PACKING] or frame DX DY WIDTH HEIGHT FILE "
           "[PACKING]";
    return false;
  }

  bool frame(const std::vector<std::string>& w, std::string* why) {
    if (!sprites_) return (*why = "a frame line outside a sprites set"), false;
    resources::SpriteFrameImage f;
    resources::Packing packing;
    // Only fewer than 6 words is rejected here; a seventh word is the packing and an eighth is
    // refused by packingWord.
    if (w.size() < 6 || !parseInt16(w[1], &f.dx) || !parseInt16(w[2], &f.dy) || !parseInt16(w[3], &f.width) ||
        !parseInt16(w[4], &f.height))
      return (*why = "expected frame DX DY WIDTH HEIGHT FILE [PACKING]"), false;
    if (!packingWord(w, 6, &packing, why) || !file(w[5], &f.pixels, why)) return false;
    if (!sprites_->addFrame(f, packing)) return (*why = spritesName_ + ": " + sprites_->error()), false;
    return true;
  }

  bool finishSprites(std::string* why) {
    if (!sprites_) return true;
    Bytes set;
    // Moving the writer out first leaves sprites_ empty even when build or addItem fails, so a
    // second finishSprites call adds nothing.
    std::unique_ptr<resources::SpriteSetWriter> done = std::move(sprites_);
    if (!done->build(&set)) return (*why = spritesName_ + ": " + done->error()), false;
    if (!writer_->addItem(spritesName_, set.data(), set.size(), setPacking_)) return (*why = writer_->error()), false;
    return true;
  }

  std::string path_, folder_;
  resources::VolumeWriter* writer_;
  std::unique_ptr<resources::SpriteSetWriter> sprites_;
  std::string spritesName_;
  resources::Packing setPacking_ = resources::Packing::kSmallest;
};

}  // namespace

bool readManifest(const std::string& path, resources::VolumeWriter* writer, std::string* error) {
  return ManifestReader(path, writer).run(error);
}

}  // namespace voltool
