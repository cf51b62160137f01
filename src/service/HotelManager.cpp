/*
 * Builds the parameter map for hotel, question and news requests and hands it to GatewayService,
 * keeping no state of its own. Callbacks are moved straight through, and the two news calls accept
 * no failure callback.
 */
#include "service/HotelManager.h"

#include "model/Question.h"
#include "service/GatewayService.h"

void HotelManager::getSubHotelList(GatewayResult onResult, GatewayFault onFault)
{
    GatewayService::getSubHotelList({}, std::move(onResult), std::move(onFault));
}

void HotelManager::addQuestion(const Question &question, GatewayResult onResult, GatewayFault onFault)
{
    GatewayService::addQuestion(question.toAddQuestionRequest(), std::move(onResult), std::move(onFault));
}

void HotelManager::getTypeNewsList(const QString &newsTypeName, GatewayResult onResult)
{
    QVariantMap params{{QStringLiteral("only_mobile"), true},
                       {QStringLiteral("page"), 1},
                       {QStringLiteral("per_page"), 1000}};
    // An empty name must stay out of the map: encodeQuery skips a null text but sends an empty
    // one, as news_type_name= with no value.
    if (!newsTypeName.isEmpty())
        params.insert(QStringLiteral("news_type_name"), newsTypeName);
    GatewayService::getNewsList(params, std::move(onResult));
}

void HotelManager::getNewsDetail(int newsId, GatewayResult onResult)
{
    GatewayService::getNewsDetail({{QStringLiteral("news_id"), newsId}}, std::move(onResult));
}
