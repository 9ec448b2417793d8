// The official posts: what each is called, costs and gives. A lord buys them with merit, from the lowest
// tier up, and confers them on his generals.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace core {

enum class PostSide { Military, Civil };

// Tier 0 is the highest.
constexpr int kPostTiers = 7;
constexpr int kLowestTier = kPostTiers - 1;
constexpr int kPostSlots = 10;  // the most that one side of a tier has

// In `army_pos`: obtained, and held by nobody. Less is not obtained, and more is the holder.
constexpr int kPostFree = 1;

// Where there is no such post, the id and every number are 0 and every text is empty.
struct Post {
  int id = 0;
  std::string_view name;
  int troops = 0;
  int bonus = 0;  // attack on the military side, defence on the civil
  int cost = 0;   // in merit

  explicit constexpr operator bool() const { return id != 0; }

  constexpr PostSide side() const { return id < 2000 ? PostSide::Military : PostSide::Civil; }
  constexpr int tier() const { return id / 100 % 10 - 1; }
  constexpr int slot() const { return id % 100 - 1; }
  // Its place in `openw`, and in `army_pos`. Both are negative for no post.
  constexpr int indexInTier() const { return static_cast<int>(side()) * kPostSlots + slot(); }
  constexpr int index() const { return tier() * 2 * kPostSlots + indexInTier(); }

  constexpr int attack() const { return side() == PostSide::Military ? bonus : 0; }
  constexpr int defence() const { return side() == PostSide::Civil ? bonus : 0; }

  std::string troopsText() const;
  std::string bonusText() const;
  std::string costText() const;
};

// Any numbers may be asked for.
Post postById(int id);
Post postAt(int tier, PostSide side, int slot);
// On each side.
int postsInTier(int tier);

std::span<const Post> allPosts();

}  // namespace core
