#include "ui_vcl/scheduler/TSchedulerEvento.h"

namespace {

QString Chave(const QString &pCampo)
{
    return pCampo.trimmed().toUpper();
}

bool DiaExato(const QDateTime &pMomento)
{
    return pMomento.isValid() && pMomento.time() == QTime(0, 0);
}

} // namespace

QDateTime InicioDoDia(const QDate &pDia)
{
    return QDateTime(pDia, QTime(0, 0));
}

bool TSchedulerEvento::DiaInteiro() const
{
    if (Opcoes & kSchedulerOpcaoDiaInteiro)
        return true;
    return DiaExato(Inicio) && DiaExato(Fim) && Inicio.daysTo(Fim) >= 1;
}

void TSchedulerEvento::SetDiaInteiro(bool pDiaInteiro)
{
    Opcoes = pDiaInteiro ? (Opcoes | kSchedulerOpcaoDiaInteiro) : (Opcoes & ~kSchedulerOpcaoDiaInteiro);
}

bool TSchedulerEvento::Sobrepoe(const QDateTime &pDe, const QDateTime &pAte) const
{
    // An event of no length still shows at its start.
    const QDateTime fim = Fim > Inicio ? Fim : Inicio.addSecs(1);
    return Inicio < pAte && fim > pDe;
}

bool TSchedulerEvento::DoRecurso(const Variant &pRecurso) const
{
    if (RecursoID.IsNullOrEmpty() || pRecurso.IsNullOrEmpty())
        return true;
    return RecursoID.AsString() == pRecurso.AsString();
}

Variant TSchedulerEvento::Customizado(const QString &pCampo) const
{
    return FCustomizados.value(Chave(pCampo), Variant::Null());
}

void TSchedulerEvento::SetCustomizado(const QString &pCampo, const Variant &pValor)
{
    FCustomizados.insert(Chave(pCampo), pValor);
    FAlterados.insert(Chave(pCampo));
}

void TSchedulerEvento::CarregarCustomizado(const QString &pCampo, const Variant &pValor)
{
    FCustomizados.insert(Chave(pCampo), pValor);
}

bool TSchedulerEvento::CustomizadoAlterado(const QString &pCampo) const
{
    return FAlterados.contains(Chave(pCampo));
}

std::optional<TSchedulerRecorrencia> TSchedulerEvento::Recorrencia() const
{
    if (TipoEvento.IsNullOrEmpty() || TipoEvento.AsInteger() != kSchedulerTipoSerie
        || InfoRecorrencia.IsNullOrEmpty())
        return std::nullopt;
    return TSchedulerRecorrencia::Ler(InfoRecorrencia.Value().toByteArray());
}

void TSchedulerEvento::SetRecorrencia(const TSchedulerRecorrencia &pRegra)
{
    AgendamentoAlterado = true;
    if (!pRegra.Ativa()) {
        InfoRecorrencia = Variant::Null();
        TipoEvento = Variant(kSchedulerTipoSimples);
        return;
    }
    InfoRecorrencia = Variant(pRegra.Texto());
    TipoEvento = Variant(kSchedulerTipoSerie);
}

int TSchedulerEvento::MinutosLembrete() const
{
    return LembreteMinutos.IsNullOrEmpty() ? 0 : LembreteMinutos.AsInteger();
}

void TSchedulerEvento::SetLembrete(bool pLembrete, int pMinutos)
{
    AgendamentoAlterado = true;
    Opcoes = pLembrete ? (Opcoes | kSchedulerOpcaoLembrete) : (Opcoes & ~kSchedulerOpcaoLembrete);
    LembreteMinutos = pLembrete ? Variant(pMinutos) : Variant::Null();
    LembreteData
        = pLembrete && Inicio.isValid() ? Variant(Inicio.addSecs(-60LL * pMinutos)) : Variant::Null();
}

TSchedulerEvento TSchedulerEvento::OcorrenciaEm(int pIndice, const QDateTime &pInicio) const
{
    TSchedulerEvento ocorrencia = *this;
    ocorrencia.Fim = pInicio.addSecs(Inicio.secsTo(Fim));
    ocorrencia.Inicio = pInicio;
    ocorrencia.TipoEvento = Variant(kSchedulerTipoOcorrencia);
    ocorrencia.IndiceRecorrencia = pIndice;
    return ocorrencia;
}

TSchedulerEvento TSchedulerEvento::ExcecaoDaOcorrencia(int pTipo) const
{
    TSchedulerEvento excecao = *this;
    excecao.ParentID = ID;
    excecao.ID = Variant::Null();
    excecao.TipoEvento = Variant(pTipo);
    excecao.InfoRecorrencia = Variant::Null();
    // Its own columns: no rule, and the series' reminder due before this occurrence.
    excecao.SetLembrete(Lembrete(), MinutosLembrete());
    return excecao;
}
