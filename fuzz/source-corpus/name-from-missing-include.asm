#include "nowhere.inc"
sprite: .db TOP, 1, 2, 3, 4, 5, 6, 7
