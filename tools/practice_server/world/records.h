// Data that a feature keeps with a lord or with the world, under a type of the feature's own.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace practice {

class Records {
 public:
  // Made on first use: by `explicit T(Owner&)` if T has such a constructor, else from T's defaults.
  template <class T, class Owner>
  T& get(Owner& owner) {
    std::shared_ptr<void>& record = records_[typeid(T)];
    if (!record) {
      if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>) {
        record = std::make_shared<T>(owner);
      } else {
        record = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(record.get());
  }

  void clear() { records_.clear(); }

 private:
  std::map<std::type_index, std::shared_ptr<void>> records_;
};

}  // namespace practice
