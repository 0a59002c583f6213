// The reference for kelmo-belt's start: a program that only makes a
// QCoreApplication and ends.
#include <QCoreApplication>

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  return 0;
}
