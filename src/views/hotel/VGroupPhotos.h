#pragma once

#include "model/RecordList.h"

#include <QPointer>
#include <QQuickItem>

// The photo pane: thumbnails, and a pager that slides in over them showing one
// photo at a time.
class VGroupPhotos : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showBigMode READ showBigMode WRITE setShowBigMode NOTIFY showBigModeChanged)
    // Selected thumbnail and pager photo; -1 for none.
    Q_PROPERTY(int thumbIndex READ thumbIndex NOTIFY thumbIndexChanged)
    Q_PROPERTY(int pagerIndex READ pagerIndex NOTIFY pagerIndexChanged)
    Q_PROPERTY(int photoCount READ photoCount WRITE setPhotoCount NOTIFY photoCountChanged)
    // The photos shown; the cache fills the list in place after the pane is made.
    Q_PROPERTY(RecordList *photoList READ photoList WRITE setPhotoList NOTIFY photoListChanged)
    // The name of the pager's photo, following the list as it fills.
    Q_PROPERTY(QString photoTitle READ photoTitle NOTIFY photoTitleChanged)
public:
    explicit VGroupPhotos(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    bool showBigMode() const { return m_showBigMode; }
    void setShowBigMode(bool on);
    int thumbIndex() const { return m_thumbIndex; }
    int pagerIndex() const { return m_pagerIndex; }
    int photoCount() const { return m_photoCount; }
    void setPhotoCount(int n);
    RecordList *photoList() const { return m_photoList; }
    void setPhotoList(RecordList *list);
    QString photoTitle() const { return m_photoTitle; }

    Q_INVOKABLE void creationCompleteHandler();
    // A thumbnail was tapped: a change of the thumbnail selection opens the pager.
    Q_INVOKABLE void selectThumb(int index);
    Q_INVOKABLE void showOrigPhoto();
    Q_INVOKABLE void l_clickHandler();
    Q_INVOKABLE void r_clickHandler();
    // -1: finger to the left (next), +1: to the right (previous), 0: nothing.
    Q_INVOKABLE void gestureHandler(int offsetX);
    Q_INVOKABLE void goBack();
    // The end of a drag on the pager, dx units to the right; short drags are no swipe.
    Q_INVOKABLE void swipeEnded(double dx);
    static int swipeDirection(double dx);

signals:
    void showBigModeChanged();
    void thumbIndexChanged();
    void pagerIndexChanged();
    void photoCountChanged();
    void photoListChanged();
    void photoTitleChanged();

private:
    void setPagerIndex(int i);
    void listChanged();
    void refreshTitle();
    bool m_showBigMode = false;
    int m_thumbIndex = -1;
    int m_pagerIndex = -1;
    int m_photoCount = 0;
    QPointer<RecordList> m_photoList;
    QPointer<QObject> m_titleSource; // the photo whose name shows
    QString m_photoTitle;
};
