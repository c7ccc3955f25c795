#pragma once
#include <string>

#include "platform/browser/Browser.h"
#include "platform/display/SimpleButton.h"

namespace vt {

// A picture button that opens an address in the system browser. It starts the first time it is
// added to the display tree: with an address (and not in web-view mode) each press opens it, always
// through the browser's allow-list check. Without an address it has no behaviour of its own and
// only serves its button group.
class LinkButton : public SimpleButton {
 public:
  // Whether a screen offers a link button whose address a setting gives: without an address the
  // button could do nothing, so it is not shown, and one log line names the `button` left out.
  static bool offered(const std::string& address, const std::string& button);

  // The browser that presses open addresses in; the shell installs the system browser.
  static void setBrowser(Browser* browser) { _browser = browser; }
  static Browser* browser() { return _browser; }

  LinkButton(DisplayObjectPtr upImage, DisplayObjectPtr overImage, DisplayObjectPtr downImage, DisplayObjectPtr hitImage,
             std::string navigateURL, bool useWebView, int pollInterval);
  ~LinkButton() override;

  const std::string& navigateURL() const { return _navigateURL; }
  bool useWebView() const { return _useWebView; }
  int pollInterval() const { return _pollInterval; }
  bool started() const { return _started; }
  virtual void dispose();

 protected:
  // Runs once, at the first addition to the display tree.
  virtual void start();
  void listenForPresses();

 private:
  void open();

  static inline Browser* _browser = nullptr;
  std::string _navigateURL;
  bool _useWebView;
  int _pollInterval;
  bool _started = false;
  bool _listening = false;
};

}  // namespace vt
