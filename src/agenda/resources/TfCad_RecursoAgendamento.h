#pragma once
// "Agendamento de Recursos" ("Cadastro" > "Outros" > "Agendamento de Recursos"): the bookings
// of the resources picked as chips, in the scheduler's day view with one column per resource.
// Bookings are made and changed in the booking editor, which refuses one that overlaps
// another booking of the same resource; deleting asks first. The scheduler stays disabled
// until a search and after "Limpar Pesquisa [F4]".

#include "widgets/TPNForm.h"

#include <QList>
#include <QPointer>

class TMultiSelect;
class TOtr_RecursoAgendamento;
class TPNButton;
class TScheduler;

class TfCad_RecursoAgendamento : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_RecursoAgendamento(QWidget *pParent = nullptr);
    ~TfCad_RecursoAgendamento() override;

    // The legend's colours by booking status: 0 "Programado", 1 "Finalizado", 2 "Cancelado".
    static QColor CorEstado(int pEstado);

    TOtr_RecursoAgendamento *Cadastro() const { return FCadastro; }
    const QList<int> &Recursos() const { return FRecursos; }

    TMultiSelect *Mult_Recursos = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TScheduler *cxSchd_Recurso = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar();
    void PrepararScheduler();
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void AdicionarRecurso(int pId);
    void AdicionarRecursoDigitado();
    void ConsultarRecurso();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();

    TOtr_RecursoAgendamento *FCadastro = nullptr; // owned
    QList<int> FRecursos;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_RecursoAgendamento> fCad_RecursoAgendamento;
