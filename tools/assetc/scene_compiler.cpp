/*
 * Compiles one manifest into a CompiledScene in three passes over the items. First each item is
 * checked and prepared: names and options are validated, source PNGs or raw palette files are
 * read, and items with range= keep their PNG indices as they are. Then each palette line quantises
 * its group, the items after it up to the next palette line, which gives colour pictures and
 * colour sprite sets their final indices. Last, each item becomes bytes in manifest order: a
 * 768-byte palette, raw picture indices, or a sprite set cut frame by frame from its strip. The
 * first failure stops compilation.
 */
#include "scene_compiler.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "png_image.h"
#include "quantise.h"
#include "resources/directory.h"
#include "resources/sprite_set.h"
#include "resources/sprite_set_writer.h"

namespace assetc {

namespace {

// What one manifest line becomes while its group is being quantised.
struct Pending {
  const ManifestItem* item = nullptr;
  int group = -1;  // palette group (index of its palette line), -1 before any palette
  std::unique_ptr<SourceImage> image;
  const IndexRange* range = nullptr;  // indices kept as they are, within this range
  int width = 0, height = 0;          // picture: layer rectangle; sprites: cell
  // Used only by sprite sets; a picture's frame count is folded into height instead.
  int frames = 0, buffer = 0;
  float dither = 0.8f;
  std::vector<uint8_t> indices;  // final palette indices of the whole source
  Palette palette{};             // palette items: the result
};

// Lives for one compile call and holds references to the caller's objects. The item pointers in
// pending_ point into manifest_.items, which must outlive run.
class Compile {
 public:
  Compile(const PaletteConvention& c, const std::string& gen, const Manifest& m, CompiledScene* s, std::string* e)
      : convention_(c), genDir_(gen), manifest_(m), scene_(s), error_(e) {}

  // All items are prepared before any quantising because a palette's group includes items that
  // come after it. Emitting waits until every group is quantised, so each item's indices are final
  // by then.
  bool run() {
    scene_->sceneFile = manifest_.sceneFile;
    if (!checkName(manifest_.sceneFile, 0)) return false;
    int group = -1;
    std::set<std::string> names;
    for (const ManifestItem& item : manifest_.items) {
      if (!checkName(item.name, item.line)) return false;
      if (!names.insert(item.name).second) return fail(item, "the name is used twice in this scene file");
      // group is the index of the palette's own Pending, so the palette and its members share it;
      // items before the first palette line keep -1.
      if (item.kind == ItemKind::kPalette) group = int(pending_.size());
      // Each Pending is held by unique_ptr so its address stays fixed while pending_ grows;
      // quantise keeps raw pointers to them.
      auto p = std::make_unique<Pending>();
      p->item = &item;
      p->group = group;
      if (!prepare(*p)) return false;
      pending_.push_back(std::move(p));
    }
    for (auto& p : pending_)
      if (p->item->kind == ItemKind::kPalette && !quantise(*p)) return false;
    for (auto& p : pending_)
      if (!emit(*p)) return false;
    return true;
  }

 private:
  bool fail(const ManifestItem& item, const std::string& message) {
    *error_ = manifest_.path + ":" + std::to_string(item.line) + ": " + manifest_.sceneFile + ": " + item.name + ": " +
              message;
    return false;
  }

  bool checkName(const std::string& name, int line) {
    // Both an empty name and one longer than resources::kMaxNameLength fail.
    if (!name.empty() && name.size() <= resources::kMaxNameLength) return true;
    *error_ = manifest_.path + ":" + std::to_string(line) + ": name \"" + name + "\" has " +
              std::to_string(name.size()) + " characters; names have 1 to 13";
    return false;
  }

  static bool parseSize(const std::string& text, int* w, int* h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
      *w = std::stoi(text.substr(0, x));
      *h = std::stoi(text.substr(x + 1));
    } catch (...) {
      return false;
    }
    // "320x240" gives 320 and 240. Zero, negative or missing parts fail, but stoi stops at the
    // first non-digit, so "28x52px" reads 52.
    return *w > 0 && *h > 0;
  }

  bool option(const ManifestItem& item, const char* key, std::string* value) {
    auto it = item.options.find(key);
    if (it == item.options.end()) return false;
    *value = it->second;
    return true;
  }

  bool checkOptions(const ManifestItem& item, std::initializer_list<const char*> allowed) {
    for (const auto& [key, value] : item.options)
      if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
        return fail(item, "unknown option \"" + key + "\" for a " + kindName(item.kind));
    return true;
  }

  bool loadSource(Pending& p) {
    if (p.item->source.empty()) return fail(*p.item, "no source file given");
    const std::string path = resolveSource(p.item->source, manifest_.path, genDir_);
    // The path is recorded before reading, so a missing file is still listed among the inputs.
    scene_->inputs.push_back(path);
    p.image = std::make_unique<SourceImage>();
    std::string why;
    if (!readPng(path, p.image.get(), &why)) return fail(*p.item, why);
    return true;
  }

  bool readRange(Pending& p) {
    std::string name;
    if (!option(*p.item, "range", &name)) return true;
    p.range = convention_.range(name);
    if (!p.range) return fail(*p.item, "no palette range called \"" + name + "\"");
    if (!p.image->indexed) return fail(*p.item, "range=" + name + " needs a colour-mapped PNG source");
    // Every non-zero index must lie in the range; 0 is transparent and always allowed. The source
    // indices become the final indices, and quantise skips such items.
    for (size_t i = 0; i < p.image->indices.size(); ++i) {
      const int v = p.image->indices[i];
      if (v != 0 && !p.range->contains(v))
        return fail(*p.item, "pixel (" + std::to_string(i % size_t(p.image->width)) + ", " +
                                 std::to_string(i / size_t(p.image->width)) + ") has index " + std::to_string(v) +
                                 ", outside the " + name + " range " + std::to_string(p.range->first) + ".." +
                                 std::to_string(p.range->last));
    }
    p.indices = p.image->indices;
    return true;
  }

  bool prepare(Pending& p) {
    const ManifestItem& item = *p.item;
    std::string text;
    // dither is parsed for every kind before the options are checked, so a bad value fails here
    // even where dither is not allowed. stof does not clamp the value to 0..1.
    if (option(item, "dither", &text)) {
      try {
        p.dither = std::stof(text);
      } catch (...) {
        return fail(item, "dither wants a number from 0 to 1");
      }
    }
    switch (item.kind) {
      case ItemKind::kPalette:
        return checkOptions(item, {"as", "dither", "cycle", "from", "packing"}) && preparePalette(p);
      case ItemKind::kPicture:
        return checkOptions(item, {"as", "at", "size", "frames", "dither", "range", "packing"}) && preparePicture(p);
      case ItemKind::kSprites:
        return checkOptions(item, {"as", "at", "cell", "frames", "buffer", "range", "packing"}) && checkPlace(item) &&
               prepareSprites(p);
    }
    return false;
  }

  // at=X,Y: where the scripts show the picture (or the sprite set's cell).
  bool checkPlace(const ManifestItem& item) {
    std::string text;
    if (!option(item, "at", &text)) return true;
    const size_t comma = text.find(',');
    try {
      size_t used = 0;
      if (comma != std::string::npos) {
        std::stoi(text.substr(0, comma), &used);
        // For "252,96" the first stoi uses 3 characters, equal to the comma's position, and the
        // second uses 2 = 6 - 3 - 1. "252,96x", "252," and "252" all fail. The values are only
        // checked, not stored.
        if (used == comma && !text.substr(comma + 1).empty()) {
          std::stoi(text.substr(comma + 1), &used);
          if (used == text.size() - comma - 1) return true;
        }
      }
    } catch (...) {
    }
    return fail(item, "at wants the place as X,Y");
  }

  // A picture of `frames` frames of the layer rectangle holds them one under another.
  bool preparePicture(Pending& p) {
    const ManifestItem& item = *p.item;
    std::string text;
    if (!option(item, "size", &text) || !parseSize(text, &p.width, &p.height))
      return fail(item, "a picture needs size=WxH, the rectangle of the layer that shows it");
    int frames = 1;
    if (option(item, "frames", &text)) {
      try {
        frames = std::stoi(text);
      } catch (...) {
        frames = 0;
      }
      if (frames <= 0) return fail(item, "frames wants the number of frames, 1 or more");
    }
    if (!checkPlace(item) || !loadSource(p) || !readRange(p)) return false;
    // For size=24x48 frames=2 the source must be 24x96. Afterwards p.height is 96, so later code
    // treats the whole image as one block.
    if (p.image->width != p.width || p.image->height != p.height * frames)
      return fail(item, "the picture is " + std::to_string(p.image->width) + "x" + std::to_string(p.image->height) +
                            " but its layer rectangle is " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                            (frames > 1 ? " with " + std::to_string(frames) + " frames under one another" : ""));
    p.height *= frames;
    // A range picture needs no palette group because its indices are already final.
    if (!p.range && p.group < 0) return fail(item, "a colour picture needs a palette line before it");
    return true;
  }

  bool preparePalette(Pending& p) {
    std::string from;
    // Without from=, the palette is built later by quantise.
    if (!option(*p.item, "from", &from)) return true;
    const std::string path = resolveSource(from, manifest_.path, genDir_);
    scene_->inputs.push_back(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(*p.item, "missing source " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is read as 256 RGB triples in index order.
    if (bytes.size() != 768) return fail(*p.item, path + " holds " + std::to_string(bytes.size()) + " bytes, not 768");
    for (int i = 0; i < 256; ++i)
      p.palette[size_t(i)] = Rgb{bytes[size_t(3 * i)], bytes[size_t(3 * i + 1)], bytes[size_t(3 * i + 2)]};
    // A palette's width otherwise stays 0, which is how quantise tells the two cases apart.
    p.width = 1;  // marks a palette taken as it is
    return true;
  }

  bool prepareSprites(Pending& p) {
    const ManifestItem& item = *p.item;
    std::string text;
    if (!option(item, "cell", &text) || !parseSize(text, &p.width, &p.height))
      return fail(item, "a sprite set needs cell=WxH, the size of one frame cell in its strip");
    try {
      p.frames = option(item, "frames", &text) ? std::stoi(text) : 0;
      p.buffer = option(item, "buffer", &text) ? std::stoi(text) : 0;
    } catch (...) {
      return fail(item, "frames and buffer want whole numbers");
    }
    if (p.frames <= 0) return fail(item, "a sprite set needs frames=N");
    if (p.buffer <= 0) return fail(item, "a sprite set needs buffer=BYTES, the frame buffer its scene declares");
    if (!loadSource(p) || !readRange(p)) return false;
    // For cell=28x52 frames=7 the strip must be 196x52.
    if (p.image->width != p.width * p.frames || p.image->height != p.height)
      return fail(item, "the strip is " + std::to_string(p.image->width) + "x" + std::to_string(p.image->height) +
                            ", expected " + std::to_string(p.frames) + " cells of " + std::to_string(p.width) + "x" +
                            std::to_string(p.height));
    if (!p.range && p.group < 0) return fail(item, "colour sprites need a palette line before them");
    return true;
  }

  bool quantise(Pending& palette) {
    if (palette.width == 1) {  // taken from a file: only checked
      return checkPalette(palette);
    }
    PaletteRequest request;
    // cycle is a bare word, so only its presence counts.
    request.cycle = palette.item->options.count("cycle") > 0;
    std::vector<QuantisedPicture> pictures;
    std::vector<Pending*> members;
    std::set<uint32_t> seen;
    for (auto& p : pending_) {
      // Only members of this group without a range are taken; the palette line itself is left out.
      if (p->group != palette.group || p.get() == &palette || p->range) continue;
      if (p->item->kind == ItemKind::kPicture) {
        pictures.push_back(QuantisedPicture{p->image.get(), p->dither, {}});
        members.push_back(p.get());
      } else if (p->item->kind == ItemKind::kSprites) {
        const auto& rgba = p->image->rgba;
        for (size_t i = 0; i < rgba.size(); i += 4) {
          if (!rgba[i + 3]) continue;
          // The key packs RGB into 24 bits, so (248, 196, 60) becomes 0xF8C43C. Exact colours keep
          // the order of their first appearance, which fixes the order in which they take free
          // entries.
          const uint32_t key = uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2];
          if (seen.insert(key).second) request.exactColours.push_back(Rgb{rgba[i], rgba[i + 1], rgba[i + 2]});
        }
      }
    }
    std::string why;
    if (!quantiseGroup(convention_, request, &pictures, &palette.palette, &why)) return fail(*palette.item, why);
    // pictures and members are filled together, so the k-th of each belong to the same item.
    for (size_t k = 0; k < members.size(); ++k) members[k]->indices = std::move(pictures[k].indices);
    for (auto& p : pending_) {
      if (p->group != palette.group || p->range || p->item->kind != ItemKind::kSprites) continue;
      const auto& rgba = p->image->rgba;
      p->indices.assign(rgba.size() / 4, 0);
      // Sprite pixels are looked up exactly: each opaque sprite colour was placed as an exact
      // colour, and finishPalette never overwrites a taken entry.
      for (size_t i = 0; i < p->indices.size(); ++i)
        if (rgba[4 * i + 3])
          p->indices[i] = uint8_t(findExact(palette.palette, Rgb{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]}));
    }
    // A quantised palette is still checked against the convention, like one read from a file.
    return checkPalette(palette);
  }

  bool checkPalette(Pending& palette) {
    const std::vector<std::string> faults = convention_.check(palette.palette);
    if (faults.empty()) return true;
    std::string all = "the palette breaks the convention: " + faults[0];
    // Only the first fault is spelled out; the rest are counted.
    if (faults.size() > 1) all += " (and " + std::to_string(faults.size() - 1) + " more entries)";
    return fail(*palette.item, all);
  }

  bool emit(Pending& p) {
    CompiledItem out;
    out.name = p.item->name;
    std::string text;
    // packing is parsed only at emit time, so a bad value is reported after every group has
    // quantised. Without the option, the packing keeps CompiledItem's default.
    if (option(*p.item, "packing", &text) && !resources::parsePacking(text, &out.packing))
      return fail(*p.item, "packing is smallest, stored, lzss or huffman");
    switch (p.item->kind) {
      case ItemKind::kPalette:
        out.bytes.resize(768);
        for (int i = 0; i < 256; ++i) {
          out.bytes[size_t(3 * i)] = p.palette[size_t(i)].r;
          out.bytes[size_t(3 * i + 1)] = p.palette[size_t(i)].g;
          out.bytes[size_t(3 * i + 2)] = p.palette[size_t(i)].b;
        }
        break;
      case ItemKind::kPicture:
        // The bytes are the final indices of the whole image, row by row, with frames one under
        // another.
        out.bytes = p.indices;
        break;
      case ItemKind::kSprites:
        if (!buildSpriteSet(p, out.packing, &out.bytes)) return false;
        break;
    }
    scene_->items.push_back(std::move(out));
    return true;
  }

  bool buildSpriteSet(Pending& p, resources::Packing packing, std::vector<uint8_t>* bytes) {
    resources::SpriteSetWriter writer;
    // stride is the width of the whole strip. With cell 28 and 7 frames it is 196, so pixel (3, 1)
    // of frame 2 sits at 1*196 + 2*28 + 3 = 255.
    const int stride = p.width * p.frames;
    for (int f = 0; f < p.frames; ++f) {
      // The bounds start inverted, so the first non-zero pixel sets them. x1 stays -1 when a frame
      // holds only index 0.
      int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
          if (p.indices[size_t(y * stride + f * p.width + x)]) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      resources::SpriteFrameImage frame;
      // An empty frame keeps the frame's default fields and no pixels.
      if (x1 >= 0) {
        frame.dx = int16_t(x0), frame.dy = int16_t(y0);
        frame.width = int16_t(x1 - x0 + 1), frame.height = int16_t(y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) frame.pixels.push_back(p.indices[size_t(y * stride + f * p.width + x)]);
      }
      // A trimmed 20x40 frame needs kFrameHeaderSize + 800 bytes, which must not exceed the
      // buffer= value.
      const int needed = int(resources::kFrameHeaderSize) + frame.width * frame.height;
      if (needed > p.buffer)
        return fail(*p.item, "frame " + std::to_string(f) + " is " + std::to_string(frame.width) + "x" +
                                 std::to_string(frame.height) + " and needs " + std::to_string(needed) +
                                 " bytes, more than the frame buffer of " + std::to_string(p.buffer) + " bytes");
      if (!writer.addFrame(frame, packing)) return fail(*p.item, writer.error());
    }
    if (!writer.build(bytes)) return fail(*p.item, writer.error());
    return true;
  }

  const PaletteConvention& convention_;
  // A reference to the caller's string; it must outlive this object.
  const std::string& genDir_;
  const Manifest& manifest_;
  CompiledScene* scene_;
  std::string* error_;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace

bool SceneCompiler::compile(const Manifest& manifest, CompiledScene* scene, std::string* error) {
  // A fresh Compile per call, so no pending state carries over between manifests.
  return Compile(convention_, genDir_, manifest, scene, error).run();
}

}  // namespace assetc
