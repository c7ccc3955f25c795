/*
 * Parses XML from literal strings and reads it back through XmlElement handles. The tests fix what
 * a reader may rely on: lookups that miss give empty results, elements outlive the parse result,
 * errors come back as text rather than as exceptions, input size is limited, and entities declared
 * in a document stay unexpanded.
 */
#include <gtest/gtest.h>

#include "platform/xml/XmlDocument.h"

namespace vt {
namespace {

TEST(XmlDocumentTest, QueriesRootChildrenByNameAndAttributes) {
  // Declared outside the block so that it outlives the parse result, which is gone when the last
  // check reads it.
  XmlElement kept;
  {
    const auto parsed = XmlDocument::parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Strings lang=\"ENG\"><!-- comment -->\n"
        "  <Text name=\"WIN {0}\" trans=\"GAIN {0}\"/>\n"
        "  <Other/>\n"
        "  <Text name=\"A &amp; B &lt;&#x41;&#66;&gt;\" trans=\"line\\nbreak\">body <![CDATA[<raw>]]></Text>\n"
        "</Strings>");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const XmlElement root = parsed.document->root();
    EXPECT_EQ(root.name(), "Strings");
    EXPECT_EQ(root.attribute("lang"), "ENG");
    EXPECT_EQ(root.attribute("missing"), std::nullopt);
    const auto texts = root.children("Text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].attributes(), (std::vector<std::pair<std::string, std::string>>{{"name", "WIN {0}"}, {"trans", "GAIN {0}"}}));
    // The predefined entities and the numeric references are decoded: &#x41; is A and &#66; is B.
    EXPECT_EQ(texts[1].attribute("name"), "A & B <AB>");
    EXPECT_EQ(texts[1].attribute("trans"), "line\\nbreak");  // the backslash pair is the reader's business
    // The CDATA part is not included in text().
    EXPECT_EQ(texts[1].text(), "body ");
    // The three are Text, Other and Text; the comment does not count as a child.
    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_TRUE(root.child("Other"));
    EXPECT_FALSE(root.child("Nothing"));
    // A missing child is an empty element that can still be queried, so lookups can be chained
    // without a test in between.
    EXPECT_EQ(root.child("Nothing").attribute("x"), std::nullopt);
    EXPECT_TRUE(root.child("Nothing").children().empty());
    kept = texts[0];
  }
  EXPECT_EQ(kept.attribute("trans"), "GAIN {0}");  // the element keeps its document alive
}

TEST(XmlDocumentTest, MalformedInputGivesAnErrorWithItsPosition) {
  const struct {
    const char* text;
    const char* expected;  // a part of the error text
  } cases[] = {
      {"<root><Text name=\"a\"></root>", "line 1, column"},
      {"<root>\n  <Text name=\"a></Text>\n</root>", "line 2"},
      {"<root><a></b></root>", "XML error at"},
      {"not xml at all", "XML error"},
      {"", "XML error"},
      {"<?xml version=\"1.0\"?>", "XML error"},
      {"<root attr=unquoted/>", "XML error"},
      {"<root>\xff\xfe</root", "XML error"},
  };
  for (const auto& c : cases) {
    const auto parsed = XmlDocument::parse(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.text << " -> " << parsed.error;
  }
}

TEST(XmlDocumentTest, InputOverTheLimitIsRefusedBeforeParsing) {
  const std::string body = "<r>" + std::string(1000, 'x') + "</r>";
  // The limit is inclusive: the body has 3 + 1000 + 4 = 1007 bytes, so a limit of 1007 accepts it
  // and 1006 refuses it.
  EXPECT_TRUE(XmlDocument::parse(body, body.size()).ok());
  const auto refused = XmlDocument::parse(body, body.size() - 1);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("over the limit"), std::string::npos) << refused.error;
  EXPECT_FALSE(XmlDocument::parse(std::string(XmlDocument::MAX_BYTES + 1, ' ')).ok());
}

// Expanding b would give ten times ten letters, and file would read from the disk. The document
// still parses, but both references stay in the attributes and the text as they were written.
TEST(XmlDocumentTest, DeclaredEntitiesAreNeverExpanded) {
  const auto parsed = XmlDocument::parse(
      "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY file SYSTEM \"file:///etc/passwd\">]>"
      "<r x=\"&b;\" y=\"&file;\">&b;</r>");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.document->root().attribute("x"), "&b;");
  EXPECT_EQ(parsed.document->root().attribute("y"), "&file;");
  EXPECT_EQ(parsed.document->root().text(), "&b;");
}

}  // namespace
}  // namespace vt
