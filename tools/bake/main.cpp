// Makes the game's resources from content/.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <regex>
#include <set>

#include "bake/animations.h"
#include "bake/icon_set.h"
#include "bake/oven.h"
#include "bake/pictures.h"
#include "bake/sheet.h"
#include "bake/sounds.h"
#include "bake/tables.h"

namespace {

// This plan also decides what is deleted: run() removes recorded outputs that the plan lacks, so a
// resource no longer added here vanishes from the output folder at the next bake.
bake::Plan planEverything(const std::filesystem::path& content, const bake::Pictures& pictures) {
  bake::Plan plan(content);
  pictures.addLists(plan);

  // Game tables
  const bake::Catalogue catalogue = bake::readCatalogue(content / "tables");
  bake::addTables(plan, catalogue);
  bake::addTablePictures(plan, catalogue, pictures);

  // Sounds and animations
  bake::addSounds(plan);
  bake::addAnimations(plan, pictures, catalogue);

  return plan;
}

// Every thing that `drawn` knows, and every icon that `motif` draws, each on its own, by the names that their
// templates test for.
bake::Plan planThings(const std::filesystem::path& content, const bake::Pictures& pictures) {
  bake::Plan plan(content);
  const auto addNames = [&](const std::string& file, std::string_view folder, std::string_view layer) {
    const std::string source = bake::readFile(content / file);
    // Matches the text of a test, not parsed markup: "icon=gourd?>" yields gourd. Names with
    // capitals or underscores are not found.
    const std::regex tested(R"(icon=([a-z0-9-]+)\?>)");
    std::set<std::string> seen;
    for (auto found = std::sregex_iterator(source.begin(), source.end(), tested);
         found != std::sregex_iterator(); ++found) {
      const std::string name = (*found)[1];
      // A name may be tested several times in one template, but is added once. The text handed
      // over has the form of a list line, such as "Icon/gourd.png 48x48 icon gourd".
      if (seen.insert(name).second)
        pictures.add(plan, {{file, 0}, fmt::format("{}/{}.png {} {}", folder, name, layer, name)});
    }
  };
  addNames("templates/things/drawn.svg", "Drawn", "94x94 drawn");
  addNames("templates/ornaments/motif.svg", "Icon", "48x48 icon");
  return plan;
}

// The words "all" and "things" are taken before any file is looked for. Otherwise a text ending in
// .list is a path, and a bare name such as heroes means content/pictures/heroes.list.
bake::Plan planList(const std::string& list, const std::filesystem::path& content,
                    const bake::Pictures& pictures) {
  if (list == "all") return planEverything(content, pictures);
  if (list == "things") return planThings(content, pictures);
  const auto file =
      list.ends_with(".list") ? std::filesystem::path(list) : content / "pictures" / (list + ".list");
  bake::Plan plan(content);
  for (const bake::Line& line : bake::readLines(file)) pictures.add(plan, line);
  return plan;
}

// Takes the oven by value, as it fills in the version.
int bakeAll(const bake::Plan& plan, bake::Oven oven) {
  // The digest of the running program goes into each job's key, so a rebuilt baker that differs in
  // any byte bakes everything again.
  oven.version = bake::digest(bake::readFile("/proc/self/exe"));
  const bake::Outcome outcome = bake::run(plan, oven);
  for (const std::string& error : outcome.errors) fmt::print(stderr, "{}\n", error);
  // Nothing is printed when all resources were current.
  if (outcome.baked + outcome.removed > 0) {
    fmt::print("Baked {} of {} resources, removed {}\n", outcome.baked, plan.jobs().size(), outcome.removed);
  }
  // One failed job makes the exit status 1, though the other jobs have still been baked.
  return outcome.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  // The defaults suit a baker that lies in build/bin/.
  const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  // For a program in /src/build/bin/ the build folder is /src/build, so this is /src/content.
  std::filesystem::path content = build.parent_path() / "content";
  std::filesystem::path icons = build / "icons/node_modules/@iconify-json/game-icons/icons.json";
  bake::Oven oven{.output = build / "resources"};

  CLI::App app("Makes the game's resources from content/.");
  app.add_option("--content", content, "The sources");
  app.add_option("--icon-set", icons, "The icon set's JSON file");
  app.add_option("--output", oven.output, "The resources folder");
  // Without the option or the variable the path keeps its default, and an empty one turns the
  // cache off in bytesOf().
  app.add_option("--cache", oven.cache, "A folder of results for several checkouts to share")
      ->envname("KINGDOMS_BAKE_CACHE");
  std::pair<std::string, std::string> sheet;
  std::string filter;
  std::vector<std::string> icon_words;
  app.add_option("--sheet", sheet,
                 "Write a contact sheet of a list (a name, a path, 'all', or 'things' for every drawn thing "
                 "and icon) to a PNG file")
      ->type_name("LIST FILE");
  app.add_option("--only", filter, "Keep the sheet to the names that contain this");
  app.add_option("--icons", icon_words, "Print the icon names that contain these words");
  // The first value is the file to write and the rest are the animations, hence the split at
  // begin() + 1 below.
  std::vector<std::string> film;
  app.add_option("--film", film, "Write film strips of baked animations to a PNG file")
      ->type_name("FILE ARMATURE[:MOVEMENT]");
  // The macro returns from main() itself on --help or bad arguments.
  CLI11_PARSE(app, argc, argv);

  // The special modes are tried in the order film, icons, sheet; the first one given runs alone,
  // and nothing is baked. Film strips read the output folder, so the animations must have been
  // baked before.
  if (!film.empty()) {
    bake::writeFile(film.front(), bake::filmStrips(oven.output, {film.begin() + 1, film.end()}));
    return 0;
  }
  if (!icon_words.empty()) {
    const bake::IconSet set(icons);
    for (const std::string& word : icon_words) fmt::print("{}: {}\n", word, fmt::join(set.search(word), " "));
    return 0;
  }
  const bake::Pictures pictures(content, icons);
  // The plan of a single list must not reach bakeAll(): run() would take the resources outside it
  // for outdated ones and remove them.
  if (const auto& [list, file] = sheet; !list.empty()) {
    bake::writeFile(file, bake::contactSheet(planList(list, content, pictures), filter));
    return 0;
  }
  return bakeAll(planEverything(content, pictures), oven);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
