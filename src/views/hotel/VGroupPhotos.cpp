#include "views/hotel/VGroupPhotos.h"

#include "model/Photo.h"

void VGroupPhotos::setShowBigMode(bool on)
{
    if (on == m_showBigMode)
        return;
    m_showBigMode = on;
    emit showBigModeChanged();
}

void VGroupPhotos::setPhotoCount(int n)
{
    if (n == m_photoCount)
        return;
    m_photoCount = n;
    emit photoCountChanged();
}

void VGroupPhotos::setPagerIndex(int i)
{
    if (i == m_pagerIndex)
        return;
    m_pagerIndex = i;
    emit pagerIndexChanged();
    refreshTitle();
}

void VGroupPhotos::setPhotoList(RecordList *list)
{
    if (list == m_photoList)
        return;
    if (m_photoList)
        disconnect(m_photoList, nullptr, this, nullptr);
    m_photoList = list;
    if (list) {
        // Rows arrive after the pager already stands at its first photo.
        connect(list, &RecordList::countChanged, this, &VGroupPhotos::listChanged);
        connect(list, &QAbstractItemModel::modelReset, this, &VGroupPhotos::listChanged);
        connect(list, &QAbstractItemModel::dataChanged, this, &VGroupPhotos::listChanged);
        connect(list, &QObject::destroyed, this, &VGroupPhotos::listChanged);
    }
    emit photoListChanged();
    listChanged();
}

void VGroupPhotos::listChanged()
{
    setPhotoCount(m_photoList ? m_photoList->count() : 0);
    refreshTitle();
}

void VGroupPhotos::refreshTitle()
{
    auto *photo = m_photoList && m_pagerIndex >= 0 ? m_photoList->at<Photo>(m_pagerIndex) : nullptr;
    if (photo != m_titleSource) {
        if (m_titleSource)
            disconnect(m_titleSource, nullptr, this, nullptr);
        m_titleSource = photo;
        if (photo)
            connect(photo, &Photo::nameChanged, this, &VGroupPhotos::refreshTitle);
    }
    const QString title = photo ? photo->name() : QString();
    if (title == m_photoTitle)
        return;
    m_photoTitle = title;
    emit photoTitleChanged();
}

void VGroupPhotos::creationCompleteHandler()
{
    setPagerIndex(0);
}

void VGroupPhotos::selectThumb(int index)
{
    if (index < 0 || index >= m_photoCount)
        return;
    // A tap on the thumbnail still selected from the last opening opens it again.
    if (index != m_thumbIndex) {
        m_thumbIndex = index;
        emit thumbIndexChanged();
    }
    showOrigPhoto();
}

void VGroupPhotos::showOrigPhoto()
{
    setPagerIndex(m_thumbIndex);
    setShowBigMode(true);
}

void VGroupPhotos::l_clickHandler()
{
    if (m_pagerIndex > 0)
        setPagerIndex(m_pagerIndex - 1);
}

void VGroupPhotos::r_clickHandler()
{
    if (m_pagerIndex < m_photoCount - 1)
        setPagerIndex(m_pagerIndex + 1);
}

void VGroupPhotos::gestureHandler(int offsetX)
{
    if (offsetX == -1)
        r_clickHandler();
    else if (offsetX == 1)
        l_clickHandler();
}

void VGroupPhotos::goBack()
{
    setShowBigMode(false);
}

int VGroupPhotos::swipeDirection(double dx)
{
    constexpr double minSwipe = 30;
    if (dx <= -minSwipe)
        return -1;
    if (dx >= minSwipe)
        return 1;
    return 0;
}

void VGroupPhotos::swipeEnded(double dx)
{
    gestureHandler(swipeDirection(dx));
}
