// The sites file, the password scrambling and the address test.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "publish/sites.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::TestProgram;

// Short hand for the program's publish state, where readSites and writeSites keep the site list.
PublishState& state(TestProgram& t) { return t->state<PublishState>(); }

// Both an absent file (empty content writes nothing) and 151 bytes, one short of a 152-byte
// record, hold no full record; a fresh TestProgram each turn keeps the runs apart.
TEST(Sites, MissingOrShortFileGivesOneUnnamedSiteWrittenAtOnce) {
  for (const QByteArray& content : {QByteArray(), QByteArray(151, 'x')}) {
    TestProgram t;
    if (!content.isEmpty()) t.home().writeFile("sites.def", content);
    readSites(t.program());
    ASSERT_EQ(state(t).sites.size(), 1);
    EXPECT_EQ(state(t).sites[0], SiteDefinition{});
    EXPECT_EQ(state(t).sites[0].name, "<Unnamed>");
    EXPECT_TRUE(state(t).sites[0].savePassword);
    const QByteArray bytes = t.home().readFile("sites.def");
    ASSERT_EQ(bytes.size(), SiteRecordSize);
    EXPECT_EQ(bytes.left(30), QByteArray("<Unnamed>").leftJustified(30, ' '));
    // Bytes 110 and 111 carry savePassword: 0xff 0xff when true, zeros when false.
    EXPECT_EQ(bytes.mid(110, 2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(bytes.mid(112), QByteArray(40, ' '));
  }
}

// A 35-character name is cut to the 30-byte name field, and a 39-character password to its 20
// bytes.
TEST(Sites, RecordsRoundTripCutToTheirFieldsWithMode0600) {
  TestProgram t;
  SiteDefinition a;
  a.name = QString(35, 'N');
  a.address = "ftp.example.org";
  a.userName = "ann";
  a.password = "p@ss:w rd ";  // "@", ":" and blanks, one at the end
  a.webRoot = "www";
  SiteDefinition b;
  // "Café site " is 11 bytes, and each é adds 2, so the 30-byte cut falls inside the tenth é; the
  // check below shows the cut keeps whole characters.
  b.name = QString::fromUtf8("Café site ééééééééééééééééééééééé");  // multi-byte at the cut
  b.address = "192.168.0.1";
  b.userName = "bob";
  b.password = "~!\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}";
  b.savePassword = true;
  state(t).sites = {a, b};
  ASSERT_TRUE(writeSites(t.program()));

  const QString path = t.home().path("sites.def");
  // The mask keeps the owner, group and other bits of Qt's permissions and leaves out the
  // current-user ones, so only read and write for the owner may remain.
  EXPECT_EQ(QFileInfo(path).permissions() & 0x7077,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QByteArray bytes = t.home().readFile("sites.def");
  ASSERT_EQ(bytes.size(), 2 * SiteRecordSize);
  EXPECT_EQ(bytes.left(30), QByteArray(30, 'N'));
  // The password is not stored as typed.
  EXPECT_FALSE(bytes.contains("p@ss"));
  EXPECT_TRUE(QString::fromUtf8(bytes.mid(SiteRecordSize, 30)).startsWith(QString::fromUtf8("Café")));
  EXPECT_FALSE(QString::fromUtf8(bytes.mid(SiteRecordSize, 30)).contains(QChar::ReplacementCharacter));

  state(t).sites.clear();
  readSites(t.program());
  ASSERT_EQ(state(t).sites.size(), 2);
  EXPECT_EQ(state(t).sites[0].name, QString(30, 'N'));
  // The trailing blank survives though the field is padded with blanks; a scrambled character is
  // never a blank, so the padding can be told apart.
  EXPECT_EQ(state(t).sites[0].password, "p@ss:w rd ");
  EXPECT_EQ(state(t).sites[0].webRoot, "www");
  EXPECT_EQ(state(t).sites[1].password, b.password.left(20));
  EXPECT_EQ(state(t).sites[1].address, "192.168.0.1");

  // A torn last record is not read.
  t.home().writeFile("sites.def", bytes + QByteArray(100, ' '));
  readSites(t.program());
  EXPECT_EQ(state(t).sites.size(), 2);
}

TEST(Sites, UnsavedPasswordsStayOutOfTheFileButLastTheRun) {
  TestProgram t;
  SiteDefinition s;
  s.name = "Home";
  s.address = "127.0.0.1";
  s.userName = "ann";
  s.password = "hidden";
  s.savePassword = false;
  state(t).sites = {s};
  ASSERT_TRUE(writeSites(t.program()));
  const QByteArray bytes = t.home().readFile("sites.def");
  // An unsaved password leaves its 20 bytes at 90 as blanks and the flag as zeros.
  EXPECT_EQ(bytes.mid(90, 20), QByteArray(20, ' '));
  EXPECT_EQ(bytes.mid(110, 2), QByteArray("\0\0", 2));
  readSites(t.program());
  // Reading again in the same run keeps the password already held in memory; a new run (below)
  // gets an empty one.
  EXPECT_EQ(state(t).sites[0].password, "hidden");
  EXPECT_FALSE(state(t).sites[0].savePassword);

  TestProgram nextRun;
  nextRun.home().writeFile("sites.def", bytes);
  readSites(nextRun.program());
  EXPECT_EQ(nextRun->state<PublishState>().sites[0].password, "");
}

// Every printable ASCII character scrambles to another character that is never a blank, and
// scrambling twice returns it; é passes through unchanged.
TEST(Sites, ScramblingIsItsOwnInverseAndNeverMakesABlank) {
  for (ushort u = 0x20; u <= 0x7E; ++u) {
    const QString c(QChar{u});
    const QString s = scramblePassword(c);
    EXPECT_EQ(scramblePassword(s), c);
    EXPECT_NE(s, " ");
    EXPECT_NE(s, c) << u;
  }
  EXPECT_EQ(scramblePassword(QString::fromUtf8("é")), QString::fromUtf8("é"));
}

// Blanks around the address are trimmed, the port defaults to 21 and 21 is left out when joined; a
// port that is 0, 65536 or not a number leaves all the text as host.
TEST(SiteAddresses, HostAndPortSplitAndJoin) {
  const struct {
    const char* address;
    const char* host;
    int port;
    const char* joined;  // host and port written back
  } cases[] = {
      {"ftp.example.org", "ftp.example.org", 21, "ftp.example.org"},
      {" ftp.example.org:2121 ", "ftp.example.org", 2121, "ftp.example.org:2121"},
      {"ftp.example.org:21", "ftp.example.org", 21, "ftp.example.org"},
      {"10.0.0.1:990", "10.0.0.1", 990, "10.0.0.1:990"},
      {"[::1]:2121", "[::1]", 2121, "[::1]:2121"},
      {"[::1]", "[::1]", 21, "[::1]"},
      {"::1", "::1", 21, "::1"},                                  // IPv6 without brackets: no port
      {"host:0", "host:0", 21, "host:0"},                         // not a port: all host
      {"host:65536", "host:65536", 21, "host:65536"},
      {"host:x1", "host:x1", 21, "host:x1"},
      {"", "", 21, ""},
  };
  for (const auto& c : cases) {
    const SiteAddress a = splitSiteAddress(QString::fromLatin1(c.address));
    EXPECT_EQ(a.host, QString::fromLatin1(c.host)) << c.address;
    EXPECT_EQ(a.port, c.port) << c.address;
    EXPECT_EQ(joinSiteAddress(a.host, a.port), QString::fromLatin1(c.joined)) << c.address;
  }
  // The limit counts UTF-8 bytes: 40 ASCII characters fit, while 36 plus ":2121" and 39 plus é
  // each make 41 bytes.
  EXPECT_TRUE(siteAddressFits(QString(40, QLatin1Char('a'))));
  EXPECT_FALSE(siteAddressFits(QString(36, QLatin1Char('a')) + ":2121"));
  EXPECT_FALSE(siteAddressFits(QString(39, QLatin1Char('a')) + QChar(0xE9)));  // 41 bytes
}

// A zero alone is allowed, but not a leading zero, sign, empty part, inner blank or port; outer
// blanks are trimmed.
TEST(IsNumericAddress, FourPartsOfZeroTo255WithoutLeadingZeros) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"192.168.0.1", true},  {"0.0.0.0", true},        {"255.255.255.255", true},
      {" 10.0.0.1 ", true},   {"000.1.1.1", false},      {"01.1.1.1", false},
      {"1.2.3", false},       {"1.2.3.4.5", false},      {"1.2.a.4", false},
      {"1.2.256.4", false},   {"ftp.example.org", false}, {"", false},
      {"1..2.3", false},      {"+1.2.3.4", false},       {"1.2.3. 4", false},
      {"127.0.0.1:21", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isNumericAddress(c.text), c.numeric);
  }
}

}  // namespace
}  // namespace vt
