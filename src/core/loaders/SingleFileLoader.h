#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/loaders/LocalFileReader.h"
#include "core/loaders/ZarvLoader.h"

namespace vt {

// The part the text and module loaders share: it reads the request's file through a
// LocalFileReader and turns the reader's notices into the kit's load events. A subclass says
// what "complete" carries.
class SingleFileLoader : public ZarvLoader {
 public:
  double bytesLoaded() const override { return _bytesLoaded; }
  double bytesTotal() const override { return _bytesTotal; }
  void load(const URLDataPtr& request) override;
  void destroy() override;
  const std::string& file() const { return _file; }

 protected:
  explicit SingleFileLoader(std::string className) : ZarvLoader(std::move(className)) {}
  // What the "complete" event carries; none turns the load into an "ioError" with `whyNot`.
  virtual std::any completeData(const LocalFileReader& reader, std::string& whyNot) = 0;

 private:
  void onNotice(const FileNotice& notice);
  void progress(double loaded, double total);
  void detach();

  std::shared_ptr<LocalFileReader> _reader;
  std::string _file;
  double _bytesLoaded = 0;
  double _bytesTotal = 0;
};

}  // namespace vt
