#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/XmlDocument.h"

namespace vt {

// The root element of an XML text that a test expects to be well-formed.
inline XmlElement parseXml(const std::string& xml) {
  auto parsed = XmlDocument::parse(xml);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.ok() ? parsed.document->root() : XmlElement();
}

}  // namespace vt
