// The property-list reader: every value kind, where a broken list breaks, and file reports.
#include <clocale>
#include <string>

#include "WidgetTestSupport.h"
#include "plist/PlistReader.h"

using namespace eng;

TEST(PlistReader, ReadsEveryKindNestedAndInFileOrder) {
    auto list = PlistReader::parse(R"(<?xml version="1.0"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>Stars &amp; hearts</string>
  <key>size</key><real>-2.5e1</real>
  <key>count</key><integer>40</integer>
  <key>loop</key><true/>
  <key>off</key><false/>
  <key>when</key><date>2024-01-02T03:04:05Z</date>
  <key>blob</key><data>AAEC</data>
  <key>asText</key><string> 12.5 </string>
  <key>list</key><array><integer>1</integer><dict><key>deep</key><string>yes</string></dict></array>
</dict></plist>)");
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->isDict());
    std::vector<std::string> keys;
    for (auto& e : list->entries()) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "size", "count", "loop", "off", "when", "blob",
                                              "asText", "list"}));
    EXPECT_EQ(list->text("name"), "Stars & hearts");
    EXPECT_EQ(list->number("size"), -25);
    EXPECT_EQ(list->find("count")->type(), PlistValue::Type::Integer);
    EXPECT_EQ(list->number("count"), 40);
    EXPECT_EQ(list->number("loop"), 1);
    EXPECT_EQ(list->number("off", 7), 0);
    EXPECT_EQ(list->find("when")->type(), PlistValue::Type::Date);
    EXPECT_EQ(list->text("blob"), "AAEC");
    EXPECT_EQ(list->number("asText"), 12.5);  // editors sometimes write numbers as strings
    EXPECT_EQ(list->number("name", -1), -1);  // ...but words are no numbers
    EXPECT_EQ(list->number("absent", 3), 3);
    const PlistValue& array = *list->find("list");
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array.at(0).asNumber(), 1);
    EXPECT_EQ(array.at(1).text("deep"), "yes");
    EXPECT_EQ(array.at(5).type(), PlistValue::Type::None);
}

TEST(PlistReader, NumbersReadTheSameUnderACommaDecimalLocale) {
    // Under de_DE the C library writes and reads "0,15"; particle files say "0.15" everywhere.
    struct Locale {
        Locale() { set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr; }
        ~Locale() { std::setlocale(LC_ALL, "C"); }
        bool set;
    } german;
    ASSERT_TRUE(german.set)
        << "the de_DE.UTF-8 locale is not installed (scripts/deps.sh installs locales-all)";
    auto list = PlistReader::parse(R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>life</key><real>0.15</real>
  <key>speed</key><real>+1.5e2</real>
  <key>asText</key><string>0.15</string>
  <key>comma</key><string>0,15</string>
</dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->number("life"), 0.15);
    EXPECT_EQ(list->number("speed"), 150);
    EXPECT_EQ(list->number("asText"), 0.15);
    EXPECT_EQ(list->number("comma", -1), -1) << "a comma is no decimal point in a file";
    EXPECT_FALSE(PlistReader::parse("<plist><dict><key>a</key><real>0,15</real></dict></plist>"))
        << "nor in a real";
}

TEST(PlistReader, IntegersPast64BitsStayNumbers) {
    auto list = PlistReader::parse(
        "<plist><array><integer>1e300</integer><integer>-9223372036854775808</integer></array></plist>");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->at(0).type(), PlistValue::Type::Real);
    EXPECT_EQ(list->at(0).asNumber(), 1e300);
    EXPECT_EQ(list->at(1).type(), PlistValue::Type::Integer);
    EXPECT_EQ(list->at(1).asNumber(), -9223372036854775808.0);
}

TEST(PlistReader, ErrorsSayWhatBreaksAndWhere) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<plist>\n<dict>\n<key>a</key><real>1</real>\n</plist>", "line 4"},  // mismatched end tag
        {"<plist><dict><key>a</key></dict></plist>", "key 'a' has no value"},
        {"<plist><dict><key>a</key><key>b</key><real>1</real></dict></plist>", "key 'a' has no value"},
        {"<plist><dict><real>1</real></dict></plist>", "where a <key> belongs"},
        {"<plist><dict><key>a</key><float>1</float></dict></plist>", "unknown element <float>"},
        {"<plist>\n  <dict><key>a</key><real>one</real></dict></plist>",
         "line 2, column 22: <real> holds 'one'"},
        {"<plist version=\"1.0\"></plist>", "holds no value"},
        {"\x89PNG\r\n\x1a\n", "No document element"},
        {"", "line 1, column 1: No document element"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PlistReader::parse(c.xml, &error)) << c.xml;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "error: " << error << "\nfor: " << c.xml;
    }
}

TEST(PlistReader, RefusesNestingNoEditorWrites) {
    std::string xml = "<plist>";
    for (int i = 0; i < 5000; ++i) xml += "<array>";
    for (int i = 0; i < 5000; ++i) xml += "</array>";
    xml += "</plist>";
    std::string error;
    EXPECT_FALSE(PlistReader::parse(xml, &error));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

class PlistFiles : public WidgetTest {};

TEST_F(PlistFiles, MissingAndBrokenFilesAreReportedOnceByName) {
    EXPECT_FALSE(PlistReader::load("no-such-list.plist"));
    EXPECT_FALSE(PlistReader::load("no-such-list.plist"));
    EXPECT_EQ(problemCount(ProblemKind::MissingFile), 1u);
    EXPECT_EQ(reportsMentioning("no-such-list.plist"), 1u);

    EXPECT_FALSE(PlistReader::load(widgetFixture("broken.plist")));
    EXPECT_FALSE(PlistReader::load(widgetFixture("broken.plist")));
    EXPECT_EQ(problemCount(ProblemKind::BrokenFile), 1u);
    auto messages = problemMessages();
    EXPECT_NE(messages.back().find("broken.plist: line 6"), std::string::npos) << messages.back();

    auto good = PlistReader::load(widgetFixture("stars.plist"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->number("maxParticles"), 40);
    EXPECT_EQ(problemCount(), 2u);
}
