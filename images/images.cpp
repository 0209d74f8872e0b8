#include <QtGlobal>

// The resources of this library are registered by Qt's generated object files;
// this unit only gives the static library something to hold.
int quorlixImagesLinked() { return 1; }
