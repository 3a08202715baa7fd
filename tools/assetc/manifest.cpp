/*
 * Turns manifest text into a Manifest. Each non-blank line, with everything after '#' dropped, is
 * split into whitespace-separated words, and the first word chooses the statement. The volume and
 * scene lines set the two names every manifest must have. The palette, picture and sprites lines
 * each append one ManifestItem in file order, keeping its line number for later messages. Parsing
 * stops at the first bad line with a "path:line: message" error, and resolveSource later turns an
 * item's source word into a file path.
 */
#include "manifest.h"

#include <fstream>
#include <sstream>

namespace assetc {

const char* kindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::kPalette: return "palette";
    case ItemKind::kPicture: return "picture";
    case ItemKind::kSprites: return "sprites";
  }
  return "?";
}

bool parseManifest(const std::string& text, const std::string& path, Manifest* manifest, std::string* error) {
  manifest->path = path;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    // The cut comes before the split into words, so a word like as=a#b keeps only "as=a".
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    const std::string where = path + ":" + std::to_string(lineNo) + ": ";
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (keyword == "volume" || keyword == "scene") {
      if (rest.size() != 1) {
        *error = where + keyword + " takes one name";
        return false;
      }
      (keyword == "volume" ? manifest->volume : manifest->sceneFile) = rest[0];
      continue;
    }
    ManifestItem item;
    item.line = lineNo;
    if (keyword == "palette") item.kind = ItemKind::kPalette;
    else if (keyword == "picture") item.kind = ItemKind::kPicture;
    else if (keyword == "sprites") item.kind = ItemKind::kSprites;
    else {
      *error = where + "unknown statement \"" + keyword + "\" (volume, scene, palette, picture or sprites)";
      return false;
    }
    if (rest.empty()) {
      *error = where + keyword + " needs an item name";
      return false;
    }
    item.name = rest[0];
    for (size_t k = 1; k < rest.size(); ++k) {
      const std::string& w = rest[k];
      const size_t eq = w.find('=');
      // Only the second word can be the source, and only if it has no '='. On a palette line that
      // word becomes a bare option instead. For example, "picture P.VGA @gen/a.png at=0,0" gives
      // source "@gen/a.png" and options {at: "0,0"}, while "palette X.VGA cycle" gives options
      // {cycle: ""}. A repeated key overwrites the earlier value.
      if (eq == std::string::npos && k == 1 && item.kind != ItemKind::kPalette) item.source = w;
      else if (eq == std::string::npos) item.options[w] = "";
      else item.options[w.substr(0, eq)] = w.substr(eq + 1);
    }
    manifest->items.push_back(std::move(item));
  }
  // This check runs only after the whole text is read, so an empty or comment-only file fails here
  // rather than earlier.
  if (manifest->volume.empty() || manifest->sceneFile.empty()) {
    *error = path + ": the manifest must name its volume and its scene file";
    return false;
  }
  return true;
}

bool readManifest(const std::string& path, Manifest* manifest, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot open the manifest";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parseManifest(text.str(), path, manifest, error);
}

std::string resolveSource(const std::string& source, const std::string& manifestPath, const std::string& genDir) {
  // With genDir "build/gen", the source "@gen/hero/MU.png" becomes "build/gen/hero/MU.png"; the 5
  // skips the "@gen/" prefix.
  if (source.rfind("@gen/", 0) == 0) return genDir + "/" + source.substr(5);
  if (!source.empty() && source[0] == '/') return source;
  const size_t slash = manifestPath.rfind('/');
  // With manifest "assets/sz04/m.txt", the source "far.png" becomes "assets/sz04/far.png". A
  // manifest path with no '/' leaves the source as written, relative to the working directory.
  return slash == std::string::npos ? source : manifestPath.substr(0, slash + 1) + source;
}

}  // namespace assetc
