// Draws the program's own pictures into a folder: the kit sheet, the star
// sheet, the face strip, the pitch, the tool buttons, the window icon, the
// Windows program icon (dribbledesk.ico) and a crest for every team of the
// demo data folder (logos/<general number>.bmp).
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/common/FileIO.h"
#include "demo/DemoData.h"
#include "make_resources/IconFile.h"
#include "make_resources/Pictures.h"

namespace {

namespace fs = std::filesystem;
using namespace drib;

bool Write(const fs::path& path, const Bmp8& image) {
  if (auto error = WriteBmp8(path, image)) {
    std::cerr << error->path << ": " << error->reason << "\n";
    return false;
  }
  return true;
}

std::vector<int> DemoGeneralNumbers() {
  std::vector<int> numbers;
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder)
    for (const TeamRecord& team : demo::MakeTeamFile(spec.countryNumber, spec.teamCount, 0).teams)
      numbers.push_back(team.generalNumber());
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_resources FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder / "logos", ec);
  if (ec) {
    std::cerr << (folder / "logos").string() << ": " << ec.message() << "\n";
    return 1;
  }
  const std::vector<std::pair<const char*, Bmp8>> namedPictures = {
      {"kitsO.bmp", pictures::DrawKitSheet()},   {"stars.bmp", pictures::DrawStarSheet()},
      {"faces.bmp", pictures::DrawFaceStrip()},  {"pitch.bmp", pictures::DrawPitch()},
      {"open.bmp", pictures::DrawOpenButton()},  {"save.bmp", pictures::DrawSaveButton()},
      {"icon.bmp", pictures::DrawWindowIcon()},
  };
  for (const auto& [name, image] : namedPictures)
    if (!Write(folder / name, image)) return 1;
  // The sizes Windows shows a program at, from lists to large tiles.
  std::vector<Bmp8> iconSizes;
  for (int size : {16, 32, 48, 256}) iconSizes.push_back(pictures::DrawWindowIcon(size));
  if (auto error = WriteFileAtomically(folder / "dribbledesk.ico", pictures::EncodeIcon(iconSizes))) {
    std::cerr << error->path << ": " << error->reason << "\n";
    return 1;
  }
  const std::vector<int> numbers = DemoGeneralNumbers();
  for (std::size_t variant = 0; variant < numbers.size(); ++variant)
    if (!Write(folder / "logos" / (std::to_string(numbers[variant]) + ".bmp"),
               pictures::DrawTeamLogo(static_cast<int>(variant))))
      return 1;
  return 0;
}
