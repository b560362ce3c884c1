#pragma once
// A customer follow-up (ACOMPANHAMENTO): a planned series of contacts with one customer about
// one subject, with a contact frequency, the day of the next contact, a period, a state, a
// satisfaction flag and support tags ("3|7|"). Each contact a technician starts is a row of
// ACOMPANHAMENTO_ITEM that opens a ticket at once; the support desk closes the contact when
// that ticket is finished and puts the follow-up back to waiting. Other users named as
// responsible are rows of ACOMPANHAMENTO_USUARIO.
//
// The contacts and responsible users are created with the follow-up record as owner, so they
// load, save (one transaction) and delete with it.

#include "data/TBaseSistema.h"
#include "data/dataset/TTextosCampo.h"

#include <QStringList>

#include <optional>

class TDataSet;

enum class TAcompanhamentoFrequencia : quint8 {
    AcmpFrq_Diario,
    AcmpFrq_Semanal,
    AcmpFrq_Quinzenal,
    AcmpFrq_Mensal
};
enum class TAcompanhamentoStatus : quint8 { AcmpSt_Aguardando, AcmpSt_EmAcompanhamento, AcmpSt_Finalizado };
enum class TAcompanhamentoFlag : quint8 {
    AcmpFlg_Satisfeito,
    AcmpFlg_Insatisfeito,
    AcmpFlg_MuitoInsatisfeito
};
// Computed by the follow-up list, never stored.
enum class TAcompanhamentoStatusVirtual : quint8 {
    TAcmpStVrt_Hoje,
    TAcmpStVrt_EmAcompanhamento,
    TAcmpStVrt_Aguardando,
    TAcmpStVrt_Finalizado
};

namespace TAcompanhamentoTextos {

// "Diario", "Semanal", "Quinzenal", "Mensal".
const QStringList &Frequencias();
// "Aguardando", "Em Acompanhamento", "Finalizado".
const QStringList &Status();
// "Satisfeito", "Insatisfeito", "Muito Insatisfeito".
const QStringList &Flags();
// "Hoje/Atrasado", "Em Acompanhamento", "Aguardando", "Finalizado".
const QStringList &StatusVirtual();
// The hours from one contact to the next of a frequency code; none outside the table.
std::optional<int> Horas(int pFrequencia);
// A coded column shows the text of its code (empty for null or a code outside the texts) and
// takes a text as its position; an empty text clears a field that has a value, a text outside
// the texts changes nothing.
inline constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::LimpaSePreenchido };

} // namespace TAcompanhamentoTextos

class TCad_Acompanhamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The period of the current follow-up: TExceptionValidacao "Digite a data inicial!",
    // "Digite a data termino!" or "Data inicial não pode ser maior que a data termino".
    void ValidarData();
    // Takes back the contact pItem of the current follow-up when the support desk could not
    // open its ticket: in one transaction the contact goes, unless it has its ticket, and the
    // follow-up gets pStatusAnterior back only when the contact went, so that no follow-up
    // waits "Em Acompanhamento" without a ticket and none waits "Aguardando" with an open one.
    void DesfazerContato(int pItem, int pStatusAnterior);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    bool EmEstadoNormal() const;
    void NovoRegistro();
    void AntesDeGravar();
    void FrequenciaMudou();
    void ClienteMudou();
};

class TCad_AcompanhamentoItem : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_AcompanhamentoUsuario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
