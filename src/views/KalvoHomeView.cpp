/*
 * Pushes the introduction page through ViewControl; the rest comes from HomeView.
 */
#include "views/KalvoHomeView.h"

#include "ViewControl.h"

void KalvoHomeView::showIntroduce()
{
    ViewControl::i()->push(KALVO_INTRODUCE);
}
