#pragma once
// The states of a development request (REQUISICAO.STATUS), by their stored number, as users
// read them: the request record, the request and test lists and the dashboards show the same.
// The status of a request decides the status of its task: 1, 3 and 6 put it awaiting test, 4
// awaiting the version (or available when the version already is).

#include <QString>
#include <QStringList>

namespace TRequisicaoStatus {

enum Valor : int {
    ReqSt_Desenvolvimento,
    ReqSt_Teste,
    ReqSt_ErroTeste,
    ReqSt_ReavaliadoTeste,
    ReqSt_TesteFinalizado,
    ReqSt_ManualConfeccionado,
    ReqSt_ErroContestado,
    ReqSt_TesteIniciado
};

inline const QStringList &Textos()
{
    static const QStringList textos { QStringLiteral("Em Desenvolvimento"),
        QStringLiteral("Aguardando Teste"), QStringLiteral("Erro no Teste"),
        QStringLiteral("Reavaliado apos Teste"), QStringLiteral("Teste Finalizado"),
        QStringLiteral("Manual Confeccionado"), QStringLiteral("Erro Contestado"),
        QStringLiteral("Teste Iniciado") };
    return textos;
}

// Empty for a number that is no state.
inline QString Texto(int pStatus)
{
    return pStatus >= 0 && pStatus < Textos().size() ? Textos()[pStatus] : QString();
}

// The states whose save sends the task back to test.
inline bool AguardaTeste(int pStatus)
{
    return pStatus == ReqSt_Teste || pStatus == ReqSt_ReavaliadoTeste || pStatus == ReqSt_ErroContestado;
}

} // namespace TRequisicaoStatus
