#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/events/Destroyable.h"
#include "platform/system/PlainData.h"

namespace vt {

// One message as it travels over a local channel.
class LocalConnectionMessage : public Loggable {
 public:
  static inline const std::string CALLBACK_RESPONSE = "callbackResponse";

  LocalConnectionMessage(std::int32_t id, std::string type, PlainData::Array args, std::int32_t callbackID = -1)
      : _id(id), _type(std::move(type)), _args(std::move(args)), _callbackID(callbackID) {}

  std::int32_t id() const { return _id; }
  const std::string& type() const { return _type; }
  const PlainData::Array& args() const { return _args; }
  std::int32_t callbackID() const { return _callbackID; }

  // The wire object {id, type, args, callbackID}.
  PlainData toWire() const;
  // The message in a wire object; none when a field is missing or of the wrong kind.
  static std::shared_ptr<LocalConnectionMessage> fromWire(const PlainData& wire);

  virtual std::string toString() const;
  std::string qualifiedClassName() const override { return "com.zarv.core.communications::LocalConnectionMessage"; }
  void destroy() override {
    _id = 0;
    _type.clear();
    _args.clear();
  }

 private:
  std::int32_t _id;
  std::string _type;
  PlainData::Array _args;
  std::int32_t _callbackID;
};

// A message this side sends. Its id comes from one counter shared by every packet of the process.
class LocalConnectionPacket : public LocalConnectionMessage {
 public:
  using Callback = std::function<void(const PlainData::Array& args)>;

  explicit LocalConnectionPacket(std::string type, PlainData::Array args = {}, Callback callback = nullptr,
                                 std::int32_t callbackID = -1)
      : LocalConnectionMessage(MESSAGE_ID++, std::move(type), std::move(args), callbackID),
        _callback(std::move(callback)) {}

  // The id the next packet takes.
  static inline std::int32_t MESSAGE_ID = 0;

  const Callback& callback() const { return _callback; }
  std::string toString() const override;
  void destroy() override {
    _callback = nullptr;
    LocalConnectionMessage::destroy();
  }

 private:
  Callback _callback;
};

}  // namespace vt
