#include "resources.h"

QList<QImage> LoadIconImages(int id)
{
    (void)id;
    return {};
}
