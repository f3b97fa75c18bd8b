/*
 * Checks the file layer against a real folder on disk: telling files from folders, opening,
 * listing, writing, replacing and deleting. Failures are expected as empty handles or false
 * results, not as exceptions. Write errors may surface late because of buffering, so the result of
 * CloseStream matters as much as that of each write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "temp_folder.h"

namespace {

// GoogleTest builds the fixture anew for each test, so each has its own TempFolder object.
class FilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(FilesTest, FileTypeTellsNothingFileAndFolderApart) {
  folder.put("a.txt", "x");
  std::filesystem::create_directory(folder.file("sub"));
  EXPECT_EQ(FileType(folder.file("missing")), 0);
  EXPECT_EQ(FileType(folder.file("a.txt")), 1);
  EXPECT_EQ(FileType(folder.file("sub")), 2);
  EXPECT_EQ(FileType(platform::from_utf8(folder.file("a.txt"))), 1);
}

TEST_F(FilesTest, OpeningWhatIsNoReadableFileGivesNone) {
  std::filesystem::create_directory(folder.file("sub"));
  EXPECT_FALSE(ReadFile(folder.file("missing")));
  // On Linux a plain fopen for reading succeeds on a folder, so a refusal here cannot be left to
  // the open call alone.
  EXPECT_FALSE(ReadStream(folder.file("sub")));
  EXPECT_FALSE(WriteFile(folder.file("no/such/folder/x.ini")));
  EXPECT_FALSE(ReadDir(folder.file("missing")));
}

TEST_F(FilesTest, Latin1NamesReachTheDiskAsUtf8) {
  std::u16string name = platform::from_utf8(folder.path()) + u"/Mall\u00F6rca.txt";
  TStream out = WriteFile(name);
  ASSERT_TRUE(out);
  WriteLine(out, u"x");
  ASSERT_TRUE(CloseStream(out));
  // C3 B6 is the UTF-8 form of U+00F6. The narrow name is spelled in bytes so that the check does
  // not rest on the conversion that created the file.
  EXPECT_EQ(FileType(folder.file("Mall\xC3\xB6rca.txt")), 1);

  TDir dir = ReadDir(platform::from_utf8(folder.path()));
  ASSERT_TRUE(dir);
  std::set<std::u16string> names;
  for (std::u16string entry = NextFile(dir); !entry.empty(); entry = NextFile(dir)) names.insert(entry);
  CloseDir(dir);
  // Asking again after CloseDir must still give the empty name.
  EXPECT_EQ(NextFile(dir), u"");
  EXPECT_TRUE(names.count(u"Mall\u00F6rca.txt"));
}

TEST_F(FilesTest, ListingEndsWithAnEmptyName) {
  folder.put("one", "1");
  folder.put("two", "2");
  TDir dir = ReadDir(folder.path());
  ASSERT_TRUE(dir);
  std::set<std::u16string> names;
  for (std::u16string entry = NextFile(dir); !entry.empty(); entry = NextFile(dir)) names.insert(entry);
  // The dot entries are dropped if present, so the test holds whether or not a listing includes
  // them. The set makes it independent of the listing order.
  names.erase(u".");
  names.erase(u"..");
  EXPECT_EQ(names, (std::set<std::u16string>{u"one", u"two"}));
  EXPECT_EQ(NextFile(dir), u"");
}

TEST_F(FilesTest, WriteFileTruncates) {
  std::string path = folder.put("t.txt", "a long old content");
  TStream out = WriteFile(path);
  WriteByte(out, 'n');
  EXPECT_TRUE(CloseStream(out));
  EXPECT_EQ(file_bytes(path), "n");
}

TEST_F(FilesTest, FullDeviceIsReportedAtTheLatestOnClose) {
  // Linux offers /dev/full as a device on which writes fail for lack of space; systems without it
  // skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TStream out = WriteFile("/dev/full");
  ASSERT_TRUE(out);
  // 26 integers are 104 bytes, few enough to wait in a buffer, so the results of the writes are
  // ignored and the error must show on closing.
  for (int i = 0; i < 26; ++i) WriteInt(out, i);
  EXPECT_FALSE(CloseStream(out));
  EXPECT_TRUE(StreamFailed(out));
}

TEST_F(FilesTest, LargeWriteToAFullDeviceFailsAtTheWrite) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TStream out = WriteFile("/dev/full");
  ASSERT_TRUE(out);
  bool all_ok = true;
  // Over two million bytes in all, far beyond a usual buffer, so some write must reach the device
  // and fail. The loop ends at the first failure.
  for (int i = 0; i < 100000 && all_ok; ++i) all_ok = WriteLine(out, u"a line of a team file");
  EXPECT_FALSE(all_ok);
  EXPECT_TRUE(StreamFailed(out));
  EXPECT_FALSE(CloseStream(out));
}

TEST_F(FilesTest, ReplaceFileSwapsInTheNewContent) {
  std::string target = folder.put("zarvo_soccer.ini", "old");
  std::string temporary = folder.put("zarvo_soccer.ini.tmp", "new");
  EXPECT_TRUE(platform::replace_file(temporary, target));
  EXPECT_EQ(file_bytes(target), "new");
  EXPECT_EQ(FileType(temporary), 0);
  // A missing source must fail without harming the target, or a failed save would cost the old
  // file.
  EXPECT_FALSE(platform::replace_file(folder.file("gone.tmp"), target));
  EXPECT_EQ(file_bytes(target), "new");
}

TEST_F(FilesTest, DeleteFileRemovesAndToleratesAbsence) {
  std::string path = folder.put("d.txt", "x");
  EXPECT_TRUE(DeleteFile(path));
  EXPECT_EQ(FileType(path), 0);
  // A file that is already gone counts as deleted: the result tells whether the path is free, not
  // whether something was removed.
  EXPECT_TRUE(DeleteFile(path));
}

}  // namespace
