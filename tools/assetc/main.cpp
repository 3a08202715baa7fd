// assetc: the asset compiler. Turns manifests and the generators' pictures into
// the game's volume archives and res06.vol, and renders contact sheets of them.
//   assetc volume --convention FILE --gen DIR --out VOLUME [--depfile FILE] MANIFEST...
//   assetc interface --convention FILE --sheet PNG --picture PNG --out res06.vol [--depfile FILE]
//   assetc contact-sheet VOLUME SCENEFILE OUT.png [--palette ITEM] [--scale N] [--convention FILE]
//   assetc verify VOLUME...
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "interface_file.h"
#include "manifest.h"
#include "palette_convention.h"
#include "png_image.h"
#include "resources/volume_writer.h"
#include "scene_compiler.h"
#include "volume_check.h"

namespace {

// Options keyed by name without the leading dashes, plus the remaining words in order.
struct Args {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
};

// A word starting with -- takes the next word as its value, and a later repeat overwrites an
// earlier one; a -- word with nothing after it is kept as positional. main calls it with from 2,
// which skips the program name and the command.
Args parseArgs(int argc, char** argv, int from) {
  Args a;
  for (int i = from; i < argc; ++i) {
    std::string w = argv[i];
    if (w.rfind("--", 0) == 0 && i + 1 < argc) a.options[w.substr(2)] = argv[++i];
    else a.positional.push_back(w);
  }
  return a;
}

// Prints "assetc: message" on stderr and returns 1, the exit status of every failing command.
int failWith(const std::string& message) {
  std::fprintf(stderr, "assetc: %s\n", message.c_str());
  return 1;
}

// Writes all bytes to path.part first and renames that file over path only after the stream
// reports no error, so path is only replaced by a complete write.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      *error = temp + ": cannot write";
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    *error = path + ": cannot replace";
    return false;
  }
  return true;
}

// Writes a make-style rule: the target, a colon, then each input on its own line after a backslash
// continuation. An empty depfile name writes nothing.
void writeDepfile(const std::string& depfile, const std::string& target, const std::vector<std::string>& inputs) {
  if (depfile.empty()) return;
  std::ofstream out(depfile, std::ios::trunc);
  out << target << ":";
  for (const std::string& in : inputs) out << " \\\n  " << in;
  out << "\n";
}

bool loadConvention(const Args& a, assetc::PaletteConvention* convention, std::string* error) {
  auto it = a.options.find("convention");
  if (it == a.options.end()) {
    *error = "--convention FILE is needed";
    return false;
  }
  return convention->load(it->second, error);
}

// The volume name is the last path component of --out, and every manifest must name it. inputs
// gathers the convention, each manifest and the files each compiled scene read, for the depfile.
// Any failure returns before the volume is written, and the depfile is written only after the
// volume is in place.
int volumeCommand(const Args& a) {
  assetc::PaletteConvention convention;
  std::string error;
  if (!loadConvention(a, &convention, &error)) return failWith(error);
  if (!a.options.count("out") || a.positional.empty()) return failWith("volume needs --out VOLUME and manifests");
  const std::string out = a.options.at("out");
  const size_t slash = out.rfind('/');
  const std::string volumeName = slash == std::string::npos ? out : out.substr(slash + 1);
  // --gen defaults to the current directory.
  const std::string genDir = a.options.count("gen") ? a.options.at("gen") : ".";
  assetc::SceneCompiler compiler(convention, genDir);
  resources::VolumeWriter writer;
  std::vector<std::string> inputs{a.options.at("convention")};
  for (const std::string& path : a.positional) {
    assetc::Manifest manifest;
    if (!assetc::readManifest(path, &manifest, &error)) return failWith(error);
    inputs.push_back(path);
    if (manifest.volume != volumeName)
      return failWith(path + ": the manifest is for " + manifest.volume + ", not " + volumeName);
    assetc::CompiledScene scene;
    if (!compiler.compile(manifest, &scene, &error)) return failWith(error);
    inputs.insert(inputs.end(), scene.inputs.begin(), scene.inputs.end());
    if (!writer.addSceneFile(scene.sceneFile)) return failWith(path + ": " + writer.error());
    for (const assetc::CompiledItem& item : scene.items)
      if (!writer.addItem(item.name, item.bytes.data(), item.bytes.size(), item.packing))
        return failWith(path + ": " + scene.sceneFile + ": " + writer.error());
  }
  std::vector<uint8_t> bytes;
  if (!writer.build(&bytes)) return failWith(out + ": " + writer.error());
  if (!writeFile(out, bytes, &error)) return failWith(error);
  writeDepfile(a.options.count("depfile") ? a.options.at("depfile") : "", out, inputs);
  return 0;
}

// Needs --convention, --sheet, --picture and --out; --dither, default 0.9, goes to the picture's
// quantisation. The depfile lists the convention, the sheet and the picture.
int interfaceCommand(const Args& a) {
  assetc::PaletteConvention convention;
  std::string error;
  if (!loadConvention(a, &convention, &error)) return failWith(error);
  for (const char* key : {"sheet", "picture", "out"})
    if (!a.options.count(key)) return failWith(std::string("interface needs --") + key);
  assetc::SourceImage sheet, picture;
  if (!assetc::readPng(a.options.at("sheet"), &sheet, &error)) return failWith(error);
  if (!assetc::readPng(a.options.at("picture"), &picture, &error)) return failWith(error);
  std::vector<uint8_t> bytes;
  const float dither = a.options.count("dither") ? std::stof(a.options.at("dither")) : 0.9f;
  if (!assetc::buildInterfaceFile(convention, sheet, picture, dither, &bytes, &error)) return failWith(error);
  if (!writeFile(a.options.at("out"), bytes, &error)) return failWith(error);
  writeDepfile(a.options.count("depfile") ? a.options.at("depfile") : "", a.options.at("out"),
               {a.options.at("convention"), a.options.at("sheet"), a.options.at("picture")});
  return 0;
}

// Needs exactly the volume, the scene file and the output path. --convention is optional; its base
// palette is held in base for the whole call and is used when the scene file has no palette.
// --scale is read with std::stoi.
int contactSheetCommand(const Args& a) {
  if (a.positional.size() != 3) return failWith("contact-sheet VOLUME SCENEFILE OUT.png");
  assetc::ContactSheetRequest request;
  request.volumePath = a.positional[0];
  request.sceneFile = a.positional[1];
  request.outPath = a.positional[2];
  if (a.options.count("palette")) request.paletteItem = a.options.at("palette");
  if (a.options.count("scale")) request.scale = std::stoi(a.options.at("scale"));
  assetc::PaletteConvention convention;
  assetc::Palette base{};
  std::string error;
  if (a.options.count("convention")) {
    if (!convention.load(a.options.at("convention"), &error)) return failWith(error);
    base = convention.basePalette();
    request.fallbackPalette = &base;
  }
  if (!assetc::renderContactSheet(request, &error)) return failWith(error);
  return 0;
}

// Checks each volume in order, printing its summary, and stops at the first one that fails.
int verifyCommand(const Args& a) {
  if (a.positional.empty()) return failWith("verify VOLUME...");
  for (const std::string& path : a.positional) {
    std::string summary, error;
    if (!assetc::verifyVolume(path, &summary, &error)) return failWith(error);
    std::printf("%s\n", summary.c_str());
  }
  return 0;
}

}  // namespace

// Exit status is 2 for a missing command, 1 for an unknown command or any failure, and 0 on
// success.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetc volume|interface|contact-sheet|verify ...\n");
    return 2;
  }
  const std::string command = argv[1];
  const Args args = parseArgs(argc, argv, 2);
  if (command == "volume") return volumeCommand(args);
  if (command == "interface") return interfaceCommand(args);
  if (command == "contact-sheet") return contactSheetCommand(args);
  if (command == "verify") return verifyCommand(args);
  return failWith("unknown command " + command);
}
