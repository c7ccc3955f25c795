#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/messaging/LocalChannel.h"

namespace vt {

// A private temporary runtime folder for local channels, removed with the fixture.
struct ChannelFolder {
  ChannelFolder() {
    char pattern[] = "/tmp/vt-kit-XXXXXX";
    if (::mkdtemp(pattern)) root = pattern;
    settings.enabled = true;
    settings.runtimeFolder = root + "/vantrello";
  }
  ~ChannelFolder() { std::filesystem::remove_all(root); }
  std::string root;
  LocalChannelSettings settings;
};

}  // namespace vt
