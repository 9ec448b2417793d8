/*
 * Parses the SVG templates and palettes into memory, and answers questions about templates,
 * colours and fingerprints. The Templates constructor runs a TemplateParser over the two built-in
 * primitives and then over each .svg file. The parser goes through the text once: block() splits
 * it into markup and directives, and directive() calls block() again for nested bodies, so the
 * steps form a tree. While parsing, it also gathers the default values and the names of drawn
 * templates; fingerprint() later follows those names to cover what a list of layers depends on.
 */
#include "bake/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Drawn by the baker itself.
constexpr std::pair<const char*, const char*> kPrimitives[] = {
    {"glyphs", "<?values text= size=0 align=center vertical=0 wrap=0?>"},
    {"silhouette", "<?values icon=?>"},
};

class TemplateParser {
 public:
  TemplateParser(std::string file, std::string_view text) : file_(std::move(file)), text_(text) {}

  Template parse() {
    // The outermost block must stop at the end of the text. A returned "end" or "else" closes
    // something that was not opened.
    if (!block(result_.steps).empty()) fail("nothing is open here");
    // The digest is taken from the raw text, so even a changed comment gives a new fingerprint.
    result_.digest = digest(text_);
    result_.covers = text_.find("{below}") != std::string_view::npos;
    return std::move(result_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw Error({file_, 1 + static_cast<int>(std::ranges::count(text_.substr(0, at_), '\n'))}, message);
  }

  std::string_view upTo(std::string_view mark) {
    const size_t end = text_.find(mark, at_);
    // The position has not moved yet, so the reported line is the one where the unclosed directive
    // or comment begins.
    if (end == std::string_view::npos) fail(fmt::format("missing '{}'", mark));
    const std::string_view text = text_.substr(at_, end - at_);
    at_ = end + mark.size();
    return text;
  }

  // Returns the word that closed the block, or nothing at the end of the file.
  std::string block(std::vector<Step>& steps) {
    while (true) {
      const size_t next = std::min({text_.find("<?", at_), text_.find("<!--", at_), text_.size()});
      // Markup is stored even when it is empty, as between two adjacent directives. Comments are
      // skipped and leave no step.
      steps.push_back({.words = {std::string(text_.substr(at_, next - at_))}});
      if (next == text_.size()) return "";
      at_ = next + 2;
      if (text_[next + 1] == '!') {
        upTo("-->");
        continue;
      }
      std::vector<std::string> words = splitWords(upTo("?>"));
      if (words.empty()) fail("empty directive");
      std::string keyword = words.front();
      if (keyword == "end" || keyword == "else") return keyword;
      words.erase(words.begin());
      if (keyword == "values") {
        declare(words);
      } else {
        steps.push_back(directive(keyword, std::move(words)));
      }
    }
  }

  void declare(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
      const size_t equals = word.find('=');
      if (equals == std::string::npos) fail("expected name=default, not '" + word + "'");
      // The first name declared in a template becomes its main value: for "glyphs" that is text.
      // The test relies on defaults being empty until then, so it must come before the assignment.
      if (result_.defaults.empty()) result_.main_value = word.substr(0, equals);
      result_.defaults[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }

  Step directive(const std::string& keyword, std::vector<std::string> words) {
    using enum Step::Kind;
    if (keyword == "let") return {Let, std::move(words)};
    if (keyword == "draw" && !words.empty()) {
      result_.draws.insert(words.front());
      return {Draw, std::move(words)};
    }
    // An unknown keyword, or a draw without words, also lands on If and is turned away by the next
    // test, which wants "if" with one word, or "for" and "each" with two.
    Step step{keyword == "for" ? For : keyword == "each" ? Each : If, std::move(words)};
    if (step.kind == If ? keyword != "if" || step.words.size() != 1 : step.words.size() != 2) {
      fail("bad directive '" + keyword + "'");
    }
    std::string closer = block(step.body);
    // Just an if may go on after "else". In a loop, or at a second else, the closer stays "else"
    // and fails below, as does the empty word from the end of the file.
    if (closer == "else" && step.kind == If) closer = block(step.otherwise);
    if (closer != "end") fail("'" + keyword + "' lacks its end");
    return step;
  }

  std::string file_;
  std::string_view text_;
  size_t at_ = 0;
  Template result_;
};

}  // namespace

// The icons must be declared before the shared digest in the class, because members are
// initialised in that order and the digest starts from their fingerprint.
Templates::Templates(const std::filesystem::path& folder, const std::filesystem::path& icons)
    : icons_(icons), shared_digest_(icons_.fingerprint()) {
  for (const auto& [name, text] : kPrimitives) templates_[name] = TemplateParser(name, text).parse();
  for (const auto& file : filesIn(folder, ".svg")) {
    // The parser keeps a view of the text, which is a temporary, so parse() must run within this
    // same expression. A file named like a primitive is refused too, since those are already in
    // the map.
    if (!templates_.emplace(file.stem(), TemplateParser(file, readFile(file)).parse()).second) {
      throw Error({file, 1}, "there is another template of this name");
    }
  }
  for (const auto& file : filesIn(folder, ".palette")) {
    for (const Line& line : readLines(file)) {
      const auto words = splitWords(line.text);
      if (words.size() != 2) throw Error(line.place, "expected a name and a colour");
      palette_[words[0]] = words[1];
      // Chaining makes the digest depend on the order of the palette lines, which matters because
      // a later line replaces an earlier one of the same name.
      shared_digest_ = digest(shared_digest_ + line.text);
    }
  }
}

const Template& Templates::named(const std::string& name) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) throw std::runtime_error("unknown template '" + name + "'");
  return found->second;
}

std::string Templates::colour(const std::string& name, double shade) const {
  if (name == "none") return name;
  const auto entry = palette_.find(name);
  // There is one lookup, so a palette entry must itself be a "#rrggbb" value and cannot name
  // another entry.
  const std::string& hex = entry == palette_.end() ? name : entry->second;
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
    throw std::runtime_error("unknown colour '" + name + "'");
  }
  constexpr double kLight[] = {255, 250, 228};
  constexpr double kInk[] = {14, 6, 6};
  std::string mixed = "#";
  for (int channel = 0; channel < 3; ++channel) {
    const double own = std::stoi(hex.substr(1 + 2 * channel, 2), nullptr, 16);
    const double target = (shade > 0 ? kLight : kInk)[channel];
    // A shade of 50 turns #000000 into #807d72: 127.5 rounds to 128, and the others are 125 and
    // 114. Shades beyond 100 in either direction count as 100.
    mixed += fmt::format("{:02x}", std::lround(std::lerp(own, target, std::min(1.0, std::abs(shade) / 100))));
  }
  return mixed;
}

void Templates::collect(const std::string& name, std::set<std::string>& reached) const {
  // Marking the name before descending ends the recursion when templates draw each other in a
  // circle.
  if (!reached.insert(name).second) return;
  for (const std::string& drawn : named(name).draws) collect(drawn, reached);
}

std::string Templates::fingerprint(const std::vector<Layer>& layers) const {
  std::string text = shared_digest_;
  std::set<std::string> reached;
  for (const Layer& layer : layers) {
    collect(layer.front(), reached);
    // The tab and the line break keep words and layers apart, so "ab", "c" differs from "a", "bc".
    // A layer needs at least its name.
    for (const std::string& word : layer) text += word + '\t';
    text += '\n';
  }
  for (const std::string& name : reached) text += named(name).digest;
  return text;
}

}  // namespace bake
