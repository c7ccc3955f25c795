#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/browser/ProcessLauncher.h"
#include "platform/browser/UrlPolicy.h"

namespace vt {

// Opens addresses in the system browser. Every address passes the policy first; a refused or
// failed one is logged and the game goes on.
class Browser {
 public:
  explicit Browser(UrlPolicy policy) : _policy(std::move(policy)) {}
  virtual ~Browser() = default;

  // True when the address was handed on.
  bool openUrl(const std::string& url);

 protected:
  // Hands a checked address on; an empty string on success, else why not.
  virtual std::string show(const std::string& url) = 0;

 private:
  UrlPolicy _policy;
};

// The desktop's browser through "xdg-open <url>", started as a program, never through a shell.
class SystemBrowser final : public Browser {
 public:
  SystemBrowser(UrlPolicy policy, std::unique_ptr<ProcessLauncher> launcher = std::make_unique<PosixProcessLauncher>())
      : Browser(std::move(policy)), _launcher(std::move(launcher)) {}

 protected:
  std::string show(const std::string& url) override { return _launcher->launch({"xdg-open", url}); }

 private:
  std::unique_ptr<ProcessLauncher> _launcher;
};

// Headless runs and tests: remembers the addresses it was asked to show.
class RecordingBrowser final : public Browser {
 public:
  using Browser::Browser;
  const std::vector<std::string>& opened() const { return _opened; }

 protected:
  std::string show(const std::string& url) override {
    _opened.push_back(url);
    return {};
  }

 private:
  std::vector<std::string> _opened;
};

}  // namespace vt
