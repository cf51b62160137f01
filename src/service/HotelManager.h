#pragma once

#include "service/JsonService.h"

#include <QString>

struct Question;

// The group's hotel list, guest questions and news.
class HotelManager
{
public:
    static void getSubHotelList(GatewayResult onResult, GatewayFault onFault = {});
    static void addQuestion(const Question &question, GatewayResult onResult, GatewayFault onFault = {});
    // All news of one type (page 1 of 1000); an empty name asks for every type.
    static void getTypeNewsList(const QString &newsTypeName, GatewayResult onResult);
    static void getNewsDetail(int newsId, GatewayResult onResult);
};
