// The desktop's toasts: white text on a rounded dark strip, low on the screen.
#pragma once

#include <string>

#include "engine/node.h"
#include "host/toast_queue.h"

namespace host {

class ToastView final : public engine::Node {
 public:
  ToastView();

  void push(std::string text) { queue_.push(std::move(text)); }

 private:
  void advance() override;
  void paint(engine::Device& device, const engine::Transform& transform, const engine::Paint& paint) override;
  void layOut();

  ToastQueue queue_;
  std::string shown_;
};

}  // namespace host
