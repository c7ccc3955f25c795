/*
 * Describes what to load: an address, a kind and optional extras, read through an abstract request
 * and kept by one concrete class. Loaders take the request as a shared pointer to the abstract
 * type, so they depend on the accessors and not on the storage. The getters hand out references to
 * the stored fields, while the setters take their argument by value and move it in.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/events/Destroyable.h"

namespace vt {

class Logger;

// A load request: a file's address and its kind ("xml", "txt", "class" or any other text).
class URLData : public Loggable {
 public:
  using Variables = std::map<std::string, std::string>;

  // StandardURLData returns its own member here, so a held reference sees later setUrl calls and
  // must not outlive the request.
  virtual const std::string& url() const = 0;
  virtual void setUrl(std::string url) = 0;
  virtual const std::string& type() const = 0;
  virtual void setType(std::string type) = 0;
  // Where a loaded module's definitions go; the game loads no code, so it is a name only.
  virtual const std::optional<std::string>& domain() const = 0;
  virtual void setDomain(std::optional<std::string> domain) = 0;
  virtual const std::optional<std::string>& securityDomain() const = 0;
  virtual void setSecurityDomain(std::optional<std::string> domain) = 0;
  // None means no variables were given, which differs from an empty map; toString shows the first
  // as "null".
  virtual const std::optional<Variables>& variables() const = 0;
  virtual void setVariables(std::optional<Variables> variables) = 0;
  virtual std::string toString() const = 0;
};

class StandardURLData : public URLData {
 public:
  static inline const std::string XML_DATA = "xml";
  static inline const std::string TXT_DATA = "txt";
  static inline const std::string CLASS_DATA = "class";

  // The kind comes before the address. Both are plain strings, so swapped arguments still compile.
  StandardURLData(std::string type, std::string url, std::optional<std::string> domain = std::nullopt,
                  std::optional<Variables> variables = std::nullopt,
                  std::optional<std::string> securityDomain = std::nullopt);
  ~StandardURLData() override;

  const std::string& url() const override { return _url; }
  void setUrl(std::string url) override { _url = std::move(url); }
  const std::string& type() const override { return _type; }
  void setType(std::string type) override { _type = std::move(type); }
  const std::optional<std::string>& domain() const override { return _domain; }
  void setDomain(std::optional<std::string> domain) override { _domain = std::move(domain); }
  const std::optional<std::string>& securityDomain() const override { return _securityDomain; }
  void setSecurityDomain(std::optional<std::string> domain) override { _securityDomain = std::move(domain); }
  const std::optional<Variables>& variables() const override { return _variables; }
  void setVariables(std::optional<Variables> variables) override { _variables = std::move(variables); }

  // "type = xml   url = a.xml   domain = null   securityDomain = null   variables = null"
  std::string toString() const override;
  std::string qualifiedClassName() const override { return "com.zarv.core.loaders::StandardURLData"; }
  // Leaves the kind and address as empty texts and the optional fields as none. The logger is gone
  // afterwards and no setter brings it back.
  void destroy() override;

 private:
  std::string _type;
  std::string _url;
  std::optional<std::string> _domain;
  std::optional<Variables> _variables;
  std::optional<std::string> _securityDomain;
  // Built with a reference to this object, so it must not be used after the request is gone.
  std::unique_ptr<Logger> _logger;
};

using URLDataPtr = std::shared_ptr<URLData>;

}  // namespace vt
