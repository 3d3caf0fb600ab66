#pragma once

// The menus' widgets on a bare stage: real services over a fake platform without pictures.

#include <gtest/gtest.h>

#include <memory>

#include "app/ServicesRig.hpp"

namespace brodek::testing {

struct MenuFixture : ::testing::Test, ServicesRig {
  std::shared_ptr<engine::Container> root = std::make_shared<engine::Container>();
  engine::Container* view = nullptr;  // the menus' 384 by 224 view at scale 2

  MenuFixture() {
    config.language = "LangES";
    config.setLanguage();
    framework.setRoot(root);
    framework.start();
    view = &root->add<engine::Container>();
    view->setScale(2);
  }
  // A touch at a point of the menus' view.
  void touch(int finger, engine::TouchPhase phase, float x, float y) { framework.touch(finger, phase, {2 * x, 2 * y}); }
  void tap(float x, float y) {
    touch(0, engine::TouchPhase::Began, x, y);
    steps(1);
    touch(0, engine::TouchPhase::Ended, x, y);
    steps(1);
  }
};

}  // namespace brodek::testing
