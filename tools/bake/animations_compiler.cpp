// The interpreter of the animation language.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <span>

#include "bake/animations_model.h"

namespace bake::animations {
namespace {

using Words = std::span<const std::string>;

// In seconds: both the delay before an overhang vanishes and the tolerance for a key just past a
// movement's end.
constexpr double kInstant = 0.001;
constexpr int kDeepestCall = 32;

const std::set<std::string> kBlocks = {"effect", "armature", "movement", "repeat", "group"};
const std::set<std::string> kEases = {"in", "out", "inOut", "hold"};
const std::map<std::string, double Key::*> kMembers = {{"x", &Key::x},        {"y", &Key::y},
                                                       {"sx", &Key::sx},      {"sy", &Key::sy},
                                                       {"r", &Key::rotation}, {"o", &Key::opacity}};

// Effects are remembered by pointers to these, so the tree must stay in place while the compiler
// runs.
struct Statement {
  Place place;
  std::vector<std::string> words;
  std::vector<Statement> body;
};

// Reads statements up to the `end` of `block`, or to the last line when there is no block.
std::vector<Statement> parse(std::span<const Line>& lines, const Place* block) {
  std::vector<Statement> statements;
  while (!lines.empty()) {
    const Line& line = lines.front();
    lines = lines.subspan(1);
    // Without a block, an `end` is kept as a statement and later fails as an unknown effect,
    // unless one has that name.
    if (block && line.text == "end") return statements;
    // The nested call advances the same `lines`, so reading resumes here after its `end`. It fills
    // a vector of its own, which keeps this reference valid.
    Statement& statement = statements.emplace_back(line.place, splitWords(line.text));
    if (kBlocks.contains(statement.words.at(0))) statement.body = parse(lines, &line.place);
  }
  if (block) throw Error(*block, "this block has no end");
  return statements;
}

// The message carries no place; Compiler::run adds that of the statement being run.
void require(bool condition, const std::string& message) {
  if (!condition) throw std::invalid_argument(message);
}

std::pair<std::string, std::string> nameAndValue(const std::string& word) {
  const size_t equals = word.find('=');
  require(equals != word.npos, "expected name=value, not '" + word + "'");
  return {word.substr(0, equals), word.substr(equals + 1)};
}

std::array<int, 3> colorOf(const std::string& text) {
  require(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdef", 1) == text.npos,
          "'" + text + "' is not a colour");
  // "#ff8000" gives 255, 128, 0.
  const int rgb = std::stoi(text.substr(1), nullptr, 16);
  return {rgb >> 16, rgb >> 8 & 255, rgb & 255};
}

// What runs past the end of a loop is also played at its beginning, so that there is no seam.
Bone overhangOf(Bone bone, double duration) {
  // In a loop of 2 s, a bone whose last key is at 2.5 s gets a key of opacity 0 at 2.501 s. Moved
  // back by 2 s, the copy shows its tail from 0 to 0.5 s and then vanishes; its earlier keys have
  // negative times.
  Key gone = bone.keys.back();
  gone.t += kInstant;
  gone.opacity = 0;
  bone.keys.push_back(gone);
  for (Key& key : bone.keys) key.t -= duration;
  return bone;
}

// Bodies run on a copy, so a `let` holds for the rest of its own block and the blocks inside it,
// but not after its `end`.
struct Scope {
  Values variables;
  double at = 0, x = 0, y = 0, zoom = 1;  // where and when the keys' origin lies
  int depth = 0;

  double number(std::string_view formula) const { return evaluate(formula, variables); }

  // Fills in each "{value}". Then a variable gives its value, a formula its result, and a word itself.
  std::string value(std::string text) const {
    // The last '{' has no other inside it, so the innermost pair is filled first. With i=3,
    // "skill{i}" becomes "skill3", which is then itself looked up as a variable.
    for (size_t open = 0; (open = text.rfind('{')) != text.npos;) {
      const size_t close = text.find('}', open);
      require(close != text.npos, "missing '}'");
      text.replace(open, close - open + 1, value(text.substr(open + 1, close - open - 1)));
    }
    if (const auto found = variables.find(text); found != variables.end()) return found->second;
    // A word with one of these characters counts as a formula, unless a variable has exactly that
    // name. A picture name with a hyphen would thus be evaluated.
    return text.find_first_of("+-*/%(") == text.npos ? text : fmt::format("{}", number(text));
  }
};

// Runs the statements in order and collects the results in `library`. A movement goes to the last
// armature and a bone to `movement_`, which is null outside a movement's body.
class Compiler {
 public:
  void run(const std::vector<Statement>& statements, Scope scope) {
    for (const Statement& statement : statements) {
      try {
        run(statement, scope);
      } catch (const Error&) {
        throw;
      } catch (const std::exception& error) {
        throw Error(statement.place, error.what());
      }
    }
  }

  Library library;

 private:
  void run(const Statement& statement, Scope& scope) {
    const std::string& verb = statement.words[0];
    const Words rest = Words(statement.words).subspan(1);
    if (verb == "let") {
      // Source and target are the same scope, so in `let a=2 b=a+1` the second word already sees
      // the new a.
      for (const std::string& word : rest) bind(word, scope, scope);
    } else if (verb == "effect") {
      // The body isn't run until the effect is called, so mistakes in it show up at the call.
      require(effects_.emplace(statement.words.at(1), &statement).second, "this effect is already defined");
    } else if (verb == "armature") {
      library.armatures.push_back({statement.words.at(1), statement.place, {}});
      run(statement.body, scope);
    } else if (verb == "movement") {
      runMovement(statement, scope);
    } else if (verb == "group") {
      run(statement.body, placed(scope, rest));
    } else if (verb == "repeat") {
      runRepeat(statement, scope);
    } else if (verb == "draw" || verb == "glow" || verb == "write") {
      addBone(statement, scope);
    } else {
      runEffect(verb, rest, scope);
    }
  }

  void bind(const std::string& word, const Scope& from, Scope& to) {
    const auto [name, text] = nameAndValue(word);
    to.variables[name] = from.value(text);
  }

  // Arguments are worked out in the outer scope, so their order doesn't matter. With an outer zoom
  // of 2, `zoom=3 x=10` moves x by 20, not 60, and leaves a zoom of 6. Times are not zoomed.
  Scope placed(const Scope& outer, Words arguments) {
    Scope inner = outer;
    for (const std::string& word : arguments) {
      const auto [name, text] = nameAndValue(word);
      if (name == "at") {
        inner.at += outer.number(text);
      } else if (name == "x" || name == "y") {
        (name == "x" ? inner.x : inner.y) += outer.zoom * outer.number(text);
      } else if (name == "zoom") {
        inner.zoom *= outer.number(text);
      } else {
        bind(word, outer, inner);
      }
    }
    return inner;
  }

  void runMovement(const Statement& statement, const Scope& scope) {
    // Refusing a movement inside another also keeps this vector from growing while `movement_`
    // points into it.
    require(!library.armatures.empty() && !movement_, "a movement belongs directly to an armature");
    const auto& words = statement.words;
    const std::string name = scope.value(words.at(1));
    auto& movements = library.armatures.back().movements;
    require(std::ranges::count(movements, name, &Movement::name) == 0, "this movement is already defined");
    movement_ = &movements.emplace_back(name, scope.number(words.at(2)), words.back() == "loop");
    run(statement.body, scope);
    movement_ = nullptr;
  }

  // The placing words are worked out anew for each pass, from the same starting scope: `repeat 3
  // at=i*0.1` starts its passes at 0, 0.1 and 0.2 s. A count of 2.5 gives three passes, and a
  // nested repeat hides the outer i.
  void runRepeat(const Statement& statement, Scope scope) {
    const double count = scope.number(statement.words.at(1));
    for (int i = 0; i < count; ++i) {
      scope.variables["i"] = std::to_string(i);
      run(statement.body, placed(scope, Words(statement.words).subspan(2)));
    }
  }

  void runEffect(const std::string& name, Words arguments, const Scope& outer) {
    require(effects_.contains(name), "unknown effect '" + name + "'");
    const Statement& effect = *effects_.at(name);
    // The body starts from the caller's scope, so it also sees the caller's variables, not just
    // its own parameters.
    Scope inner = placed(outer, arguments);
    // The depth travels with the copied scopes, so it also catches effects that call each other.
    // The 32nd nested call fails.
    require(++inner.depth < kDeepestCall, "an effect calls itself");
    std::set<std::string> given;
    for (const std::string& word : arguments) given.insert(nameAndValue(word).first);
    for (const std::string& word : Words(effect.words).subspan(2)) {
      // Defaults are bound in order in the inner scope, so they can use arguments and earlier
      // defaults. For `effect spark n=3 m=n*2`, the call `spark n=5` gives m=10. What is left in
      // `given` afterwards is no parameter.
      if (!given.erase(nameAndValue(word).first)) bind(word, inner, inner);
    }
    for (const char* placing : {"at", "x", "y", "zoom"}) given.erase(placing);
    if (!given.empty()) throw std::invalid_argument(name + " takes no '" + *given.begin() + "'");
    run(effect.body, inner);
  }

  void addBone(const Statement& statement, const Scope& scope) {
    require(movement_, "a bone belongs to a movement");
    const std::string& verb = statement.words[0];
    const std::string subject = scope.value(statement.words.at(1));
    Words rest = Words(statement.words).subspan(2);
    Bone bone{.additive = verb == "glow"};
    if (verb == "write") {
      bone.picture = letter(subject, scope.number(statement.words.at(2)), statement.place);
      rest = rest.subspan(1);
    } else {
      bone.picture = "Action/parts/" + subject + ".png";
      // If the picture is there already, emplace keeps the first place, which is the one an error
      // will name.
      library.drawn.emplace(bone.picture, statement.place);
    }
    // An anchor must come before the first key's time; further on it would be taken for a member
    // of a key and refused.
    if (!rest.empty() && rest[0].starts_with("anchor=")) {
      const auto parts = split(nameAndValue(rest[0]).second, ',');
      bone.anchor = {scope.number(parts.at(0)), scope.number(parts.at(1))};
      rest = rest.subspan(1);
    }
    bone.keys = keysOf(rest, scope);
    if (bone.keys.back().t > movement_->duration + kInstant) {
      require(movement_->loop,
              fmt::format("a key at {:.2f} s lies past the end of movement {} of {}", bone.keys.back().t,
                          movement_->name, library.armatures.back().name));
      // The overhang goes in ahead of the bone itself, so a reader that draws in list order puts
      // it underneath.
      movement_->bones.push_back(overhangOf(bone, movement_->duration));
    }
    movement_->bones.push_back(std::move(bone));
  }

  std::string letter(const std::string& text, int size, const Place& place) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and aren't counted. Two Chinese
    // characters take six bytes but count as 2, so at size 40 the picture is 100x60.
    const int characters = std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; });
    std::string picture = fmt::format("Action/words/{}_{}.png", digest(text).substr(0, 8), size);
    library.lettering.emplace(
        picture, Line{place, fmt::format("{} {}x{} fx_words \"{}\" size={}", picture,
                                         size * characters + size / 2, size * 3 / 2, text, size)});
    return picture;
  }

  std::vector<Key> keysOf(Words words, const Scope& scope) {
    std::vector<Key> keys;
    // One key is reused for the whole bone, so a member that a key doesn't name keeps its last
    // value. The ease is the exception and falls back to linear.
    Key key;
    for (const auto part : std::views::split(words, std::string("|"))) {
      require(!part.empty(), "a key needs a time");
      key.t = scope.number(part.front());
      key.ease = "linear";
      for (const std::string& word : part | std::views::drop(1)) set(key, word, scope);
      require(keys.empty() || scope.at + key.t >= keys.back().t, "keys must be in order of time");
      // The scope's origin is applied to the stored copy alone; applied to `key`, it would add up
      // from key to key. With x=100 and zoom=2 in the scope, x=10 lies at 120.
      keys.push_back({scope.at + key.t, scope.x + scope.zoom * key.x, scope.y + scope.zoom * key.y,
                      scope.zoom * key.sx, scope.zoom * key.sy, key.rotation, key.opacity, key.color,
                      key.ease});
    }
    require(!keys.empty(), "a bone needs a key");
    return keys;
  }

  // Words apply from left to right, so `s=2 sy=1` stretches the picture sideways.
  void set(Key& key, const std::string& word, const Scope& scope) {
    if (kEases.contains(word)) {
      key.ease = word;
      return;
    }
    const auto [name, text] = nameAndValue(word);
    if (name == "c") {
      key.color = colorOf(scope.value(text));
    } else if (name == "s") {
      key.sx = key.sy = scope.number(text);
    } else {
      require(kMembers.contains(name), "a key has no '" + name + "'");
      key.*kMembers.at(name) = scope.number(text);
    }
  }

  std::map<std::string, const Statement*> effects_;
  Movement* movement_ = nullptr;
};

}  // namespace

Library compile(const std::vector<Line>& lines, Values variables) {
  std::span<const Line> rest(lines);
  Compiler compiler;
  // The parsed tree is a temporary that lives to the end of this statement, just long enough for
  // the pointers in `effects_`.
  compiler.run(parse(rest, nullptr), Scope{std::move(variables)});
  return std::move(compiler.library);
}

}  // namespace bake::animations
