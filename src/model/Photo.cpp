/*
 * Builds a photo's address from its path for the configured app width; a null path skips
 * getImageURL.
 */
#include "model/Photo.h"

#include "AppConfig.h"

QString Photo::photoUrl() const
{
    return m_path.isNull() ? QString(QLatin1String("")) : getImageURL(m_path, AppConfig::i()->width());
}
