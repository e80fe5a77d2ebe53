/*
 * Checks that RecordBuilder and RecordReader place fields by 1-based byte position and width:
 * short text is padded with spaces, numbers are zero-filled, long text is cut to its width, and
 * reads past the record's end are clipped or empty.
 */
#include <gtest/gtest.h>

#include "intake/record_bytes.h"

using namespace bv;

TEST(RecordBytes, FieldsStandAtBytePositionsWhateverTheKanjiBeforeThem) {
  RecordBuilder b(20);
  b.text(1, 2, QStringLiteral("RA")).text(3, 6, QStringLiteral("東京")).number(9, 4, 56);
  b.text(13, 4, QStringLiteral("長い名前の馬"));
  const RecordReader r(b.bytes());
  EXPECT_EQ(r.length(), 20);
  EXPECT_EQ(r.type(), QStringLiteral("RA"));
  EXPECT_EQ(r.text(3, 6), QStringLiteral("東京  "));
  EXPECT_EQ(r.text(9, 4), QStringLiteral("0056"));
  EXPECT_EQ(r.text(13, 4), QStringLiteral("長い"));
  EXPECT_EQ(r.raw(19, 2), QByteArray("\r\n"));
  EXPECT_EQ(r.text(19, 10), QStringLiteral("\r\n"));
  EXPECT_TRUE(r.text(30, 2).isEmpty());
}
