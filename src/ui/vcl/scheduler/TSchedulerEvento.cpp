#include "ui/vcl/scheduler/TSchedulerEvento.h"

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
