#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/crc32c.h"

using namespace bv;

// The published check values of CRC-32C, and a text taken in pieces of every size (through the
// eight-byte steps and the bytes after them) giving what it gives whole.
TEST(Crc32c, GivesThePublishedValuesWholeOrInPieces) {
  EXPECT_EQ(crc32c(""), 0u);
  EXPECT_EQ(crc32c("123456789"), 0xE3069283u);
  EXPECT_EQ(crc32c(QByteArray(32, '\0')), 0x8A9136AAu);
  EXPECT_EQ(crc32c(QByteArray(32, '\xFF')), 0x62A8AB43u);
  QByteArray ascending;
  for (int i = 0; i < 32; ++i) ascending += char(i);
  EXPECT_EQ(crc32c(ascending), 0x46DD794Eu);

  const QByteArray text = "SENT,20261214103000123-4242-3-L,20261214,5,1,runner,東京1R,1300,3:1-2:1300,";
  for (qsizetype cut = 0; cut <= text.size(); ++cut)
    EXPECT_EQ(crc32c(QByteArrayView(text).sliced(cut), crc32c(QByteArrayView(text).first(cut))), crc32c(text)) << cut;
}
