#include "support/tickets/TCns_NovoSuporteUnico.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"

#include <QScopeGuard>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool Nao(const TField &pCampo)
{
    return !pCampo.IsNull() && pCampo.AsString() == u"N"_s;
}

// The opening flag of each day, by Qt's day of the week (1 Monday .. 7 Sunday).
QString CampoDoDia(int pDiaDaSemana)
{
    static const QString campos[] = { u"CHK_SEGUNDA"_s, u"CHK_TERCA"_s, u"CHK_QUARTA"_s, u"CHK_QUINTA"_s,
        u"CHK_SEXTA"_s, u"CHK_SABADO"_s, u"CHK_DOMINGO"_s };
    return campos[pDiaDaSemana - 1];
}

// "08:00", "8:00" or "08:00:00"; an empty or unreadable time is invalid.
QTime LerHora(const TField &pCampo)
{
    const QStringList partes = pCampo.IsNull() ? QStringList() : pCampo.AsString().trimmed().split(u':');
    if (partes.size() < 2 || partes.size() > 3)
        return {};
    int valores[3] = { 0, 0, 0 };
    for (qsizetype i = 0; i < partes.size(); ++i) {
        bool numero = false;
        valores[i] = partes[i].toInt(&numero);
        if (!numero)
            return {};
    }
    return QTime(valores[0], valores[1], valores[2]);
}

// Hours the customer's clock is behind the machine's: FUSO_HORARIO 0, 1 or 2, and one more
// while the machine keeps daylight-saving time and the customer does not. Any other offset
// value shifts nothing.
int MinutosAtras(const TField &pFuso, const TField &pUsaHorarioVerao, bool pMaquinaEmHorarioVerao)
{
    if (pFuso.IsNull())
        return 0;
    const int fuso = pFuso.AsInteger();
    if (fuso < 0 || fuso > 2)
        return 0;
    const int verao = pMaquinaEmHorarioVerao && Nao(pUsaHorarioVerao) ? 1 : 0;
    return (fuso + verao) * 60;
}

} // namespace

QString TCns_NovoSuporteUnico::RetornaSQL()
{
    QString sql = u"select first "_s + QString::number(kMaximoLinhas)
        + u" S.ID, S.FK_EMPRESA, S.PROTOCOLO\n"_s + Juncoes();
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by "_s + Pontuacao() + u" desc"_s;
}

void TCns_NovoSuporteUnico::AfterOpenDtSet()
{
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        TField &campo = *FQuery->Fields(i);
        const TFieldType tipo = campo.DataType();
        if (TFieldKind::IsNumeric(tipo) && !TFieldKind::IsInteger(tipo) && !TFieldKind::IsLargeInt(tipo))
            campo.SetDisplayFormat(MascaraValor);
    }
    FQuery->First();
}

TCns_NovoSuporteUnico::TTomada TCns_NovoSuporteUnico::ReivindicarProximo(int pTecnico)
{
    if (FQuery->IsEmpty())
        throw TExceptionValidacao(u"Não há suporte em aberto"_s);
    VerificarHora();
    TTomada tomada;
    tomada.ID = FQuery->FieldByName(u"ID"_s).AsInteger();
    tomada.Protocolo = FQuery->FieldByName(u"PROTOCOLO"_s).AsString();
    tomada.Reivindicacao = TCad_NovoSuporte::Reivindicar(*FTransaction->AbsDataBase(), tomada.ID, pTecnico);
    return tomada;
}

void TCns_NovoSuporteUnico::VerificarHora()
{
    const QDateTime instante = FRelogio();
    // The wall clock as plain numbers, so that a shift across midnight lands on the evening before.
    const QDateTime local = instante.toTimeZone(FFuso);
    const QDateTime agora(local.date(), QTime(local.time().hour(), local.time().minute()), Qt::UTC);
    const bool maquinaEmHorarioVerao = FFuso.isDaylightTime(instante);

    std::unique_ptr<TAbsTransaction> leitura(FTransaction->AbsDataBase()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> funcionamento(leitura->GetNewAbsQuery());
    funcionamento->SQL().SetText(u"select * from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = :FK_CADASTRO"_s);
    leitura->StartTransaction();
    // Read only: rolled back at the end, also when a read fails (that error is the one raised).
    const auto desfazer = qScopeGuard([&] {
        try {
            funcionamento->Close();
            leitura->Rollback();
        } catch (const Exception &E) {
            qWarning("TCns_NovoSuporteUnico: ending the opening-hours read failed: %s", E.what());
        }
    });

    for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
        const TField &empresa = FQuery->FieldByName(u"FK_EMPRESA"_s);
        if (empresa.IsNull())
            continue;
        funcionamento->Close();
        funcionamento->ParamByName(u"FK_CADASTRO"_s).SetAsInteger(empresa.AsInteger());
        funcionamento->Open();
        if (funcionamento->IsEmpty() || Nao(funcionamento->FieldByName(u"UTILIZA_HORA_FUNC"_s)))
            return;
        const int atras = MinutosAtras(funcionamento->FieldByName(u"FUSO_HORARIO"_s),
            funcionamento->FieldByName(u"UTILIZA_HORA_VERAO"_s), maquinaEmHorarioVerao);
        if (EmHorario(*funcionamento, agora.addSecs(-atras * 60)))
            return;
    }
    throw TExceptionValidacao(u"Não há suporte disponível para o momento!"_s);
}

bool TCns_NovoSuporteUnico::EmHorario(TAbsQuery &pFuncionamento, const QDateTime &pHoraCliente) const
{
    if (Nao(pFuncionamento.FieldByName(CampoDoDia(pHoraCliente.date().dayOfWeek()))))
        return false;
    const QTime inicio = LerHora(pFuncionamento.FieldByName(u"HORA_INICIAL"_s));
    const QTime fim = LerHora(pFuncionamento.FieldByName(u"HORA_FINAL"_s));
    const QTime hora = pHoraCliente.time();
    return inicio.isValid() && fim.isValid() && inicio <= hora && hora <= fim;
}
