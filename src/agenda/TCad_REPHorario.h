#pragma once
// Work schedules: the header (REPN_HORARIO) with the settings of the day tally, and one of two
// kinds of lines, up to seven weekday lines (REPN_HORARIO_DIAS, kind 0 "Normal") or one line
// per calendar day (REPN_HORARIO_GRADE, kind 1 "Turno"). Each line holds up to three pairs of
// entry and exit times (THorarioPonto: 00:00 is not used, a whole day of 1 is the next day).
// A line keeps in memory whether its times are out of order (ERRO) and its workload
// (CARGA_HORARIA), both recomputed on every change of a time. The lines are details of the
// header: created with it as their owner, they are saved with it.

#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

// "Domingo" .. "Sábado" for 1 .. 7.
const QStringList &TextosDiaSemana();
// "Dia Útil", "Feriado", "Folga em Dia Útil".
const QStringList &TextosTipoDiaGrade();
// ENTRADA1, SAIDA1, ENTRADA2, SAIDA2, ENTRADA3, SAIDA3: the order the times must keep.
const QStringList &CamposHorario();

class TCad_REPHorario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int TipoNormal = 0;
    static constexpr int TipoTurno = 1;
    // TIPO_BANCO_EXTRA of a schedule whose overtime does not go to the hour bank.
    static constexpr int BancoExtraNaoUtiliza = 3;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void CampoAlterado(TField *Sender);

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void RecusarExclusaoEmUso();
    void ValidarTolerancias();
};

// What the two kinds of lines share: the order check with its next-day offer, the workload,
// and moving one time to the next day or back.
class TCad_REPHorarioLinhas : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // While true, a user cannot add lines, and an out-of-order line offers to move its later
    // times to the next day.
    bool BloqueiaInsert() const { return FBloqueiaInsert; }
    void SetBloqueiaInsert(bool pBloqueiaInsert) { FBloqueiaInsert = pBloqueiaInsert; }

    // Checks the six times of the current line: ERRO is false when they are in order, or once
    // the user let the later ones move to the next day. A time text that is no time raises
    // TExceptionValidacao "Hora inválida para o campo '<caption>'.".
    void ValidarPeriodo();
    // CARGA_HORARIA := the sum of the used pairs, 0 while ERRO is true.
    void CalcularCargaHoraria();
    // Edits the current line, puts the time named like Sender on the next day (or back on the
    // line's own day) and posts it.
    void AdicionarData(TField *Sender);
    void RemoverData(TField *Sender);
    // Moves the time pField to the next day after the user confirms; refused with
    // TExceptionValidacao for ENTRADA1, for a name that is no time, and where the time before
    // it is not later.
    void setDiaSeguinte(const QString &pField);

protected:
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void HorarioAlterado(TField *Sender);

    bool EmEdicaoNormal() const;
    void LigarTexto(const QString &pCampo);
    void LimparHorarios();

    bool FBloqueiaInsert = false;

private:
    bool ForaDeOrdem() const;
    void PassarParaDiaSeguinte();
    void AtribuirHorario(const QString &pCampo, bool pDiaSeguinte);

    // Set while the offer moves the times: their change handling checks the order again but
    // does not ask a second time.
    bool FMovendo = false;
};

class TCad_REPHorarioDias : public TCad_REPHorarioLinhas {
    Q_OBJECT

public:
    using TCad_REPHorarioLinhas::TCad_REPHorarioLinhas;

    static constexpr int MaximoLinhas = 7;

    // One line per weekday, 1 to 7, each posted.
    void IncluirPadrao();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText) override;
    void CampoSetTexto(TField *Sender, const QString &pText) override;
};

class TCad_REPHorarioGrade : public TCad_REPHorarioLinhas {
    Q_OBJECT

public:
    using TCad_REPHorarioLinhas::TCad_REPHorarioLinhas;

    // Shows only the days of that year and month; 0 leaves that part out.
    void Filtrar(int pAno, int pMes);
    // Every day again (deleted ones stay hidden).
    void LimpaFiltrar();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText) override;
    void CampoSetTexto(TField *Sender, const QString &pText) override;
    void HorarioAlterado(TField *Sender) override;

private:
    // The filter text that hides deleted rows, as the record set had it after creation.
    QString FFiltraPadrao;
};
