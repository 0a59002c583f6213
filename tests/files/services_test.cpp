#include "files/services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_fixture.h"

TEST(Services, ProgramInformation) {
  EXPECT_EQ(app_Major(), 1);
  EXPECT_EQ(app_Minor(), 1);
  EXPECT_EQ(app_Revision(), 2);
  EXPECT_EQ(app_Title(), "Kelmo");
  EXPECT_FALSE(app_CompanyName().isEmpty());
  EXPECT_FALSE(app_LegalCopyright().isEmpty());
  EXPECT_EQ(join_Path("/a", "b"), "/a/b");
  EXPECT_EQ(join_Path("/", "b"), "/b");
}

TEST(Services, IsFileCountsOnlyOrdinaryVisibleFiles) {
  ProgramDir d;
  write_All(d.file("a.htm"), "x");
  write_All(d.file(".h.htm"), "x");
  QDir().mkdir(d.file("sub"));
  EXPECT_TRUE(is_File(d.file("a.htm")));
  EXPECT_FALSE(is_File(d.file(".h.htm")));
  EXPECT_FALSE(is_File(d.file("sub")));
  EXPECT_FALSE(is_File(d.file("none")));
  EXPECT_FALSE(is_File(""));
}

TEST(Services, OneInstancePerProgramDirectory) {
  ProgramDir a, b;
  auto first = take_Instance(a.dir.path());
  ASSERT_TRUE(first);
  EXPECT_FALSE(take_Instance(a.dir.path()));
  EXPECT_TRUE(take_Instance(b.dir.path()));
  first.reset();
  EXPECT_TRUE(take_Instance(a.dir.path()));
}

TEST(Services, ALockLeftByAKilledProcessDoesNotBlock) {
  ProgramDir d;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = take_Instance(d.dir.path());
    const char c = lock ? '1' : '0';
    (void)!write(ready[1], &c, 1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, '1');
  EXPECT_FALSE(take_Instance(d.dir.path()));  // the child runs
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(take_Instance(d.dir.path()));
}
