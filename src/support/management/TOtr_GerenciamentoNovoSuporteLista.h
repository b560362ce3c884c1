#pragma once
// The three lists of the support management screen, per support department and grade: the
// waiting list with the supervisor's actions on a waiting ticket (pass it to a technician,
// to another department, to the next grade, to the head of the queue, edit its waiting
// information, attend it now), the tickets in attendance and the paused tickets.
//
// Each component reads its active support departments once, at creation; GetGrauDepartamento
// also selects the department the next read of the list is for. Every transfer reloads the
// ticket and saves it through the ticket record, so the record's rules and its edit registry
// apply as on any other screen; a transfer that fails or is cancelled undoes its edit and
// writes nothing.

#include <QObject>

#include <functional>

class QWidget;
class TCad_NovoSuporte;
class TCns_NovoSuporte;
class TCns_NovoSuporteEmAtendimento;
class TCns_NovoSuportePausado;
class TCns_SuporteDepartamento;
class TDataSet;

// What the three components share: their department list.
class TOtr_GerenciamentoNovoSuporteDepartamentos : public QObject {
    Q_OBJECT

public:
    static constexpr quint8 kSemGrau = 255;

    explicit TOtr_GerenciamentoNovoSuporteDepartamentos(QObject *AOwner);

    TCns_SuporteDepartamento *CnsDepartamento() const { return FCnsDepartamento; }
    // Moves the department list to pDepartamentoID (a company department) and answers its
    // highest grade; kSemGrau when the department is not listed.
    quint8 GetGrauDepartamento(int pDepartamentoID);

protected:
    // The company department of the department list's current row.
    int DepartamentoAtual() const;

    TCns_SuporteDepartamento *FCnsDepartamento = nullptr;
};

class TOtr_GerenciamentoNovoSuporteListaEspera : public TOtr_GerenciamentoNovoSuporteDepartamentos {
    Q_OBJECT

public:
    explicit TOtr_GerenciamentoNovoSuporteListaEspera(QObject *AOwner);

    TCns_NovoSuporte *ConsultaLista() const { return FConsultaLista; }

    void ConsultarListaEspera(int pGrau);
    // The mean interval, in seconds, between the newest 30 attendance endings of the department
    // and grade: their span divided by the number of rows read; 0 without rows.
    double GetTempoMedio(int pDepartamentoID, quint8 pGrau);

    void RepassarParaUsuario();
    void RepassarParaDepartamento();
    void RepassarParaGrau();
    void RepassarParaPrimeiro();
    void EditarInformacoes();
    void IniciarAtendimento();

private:
    bool ListaVazia() const;
    int SuporteAtual() const;
    void Carregar();
    // Runs pAlterar on the ticket put in edit and saves it; any error undoes the edit.
    void Alterar(const std::function<void()> &pAlterar);

    TCns_NovoSuporte *FConsultaLista = nullptr;
    TCad_NovoSuporte *FCadastro = nullptr;
};

class TOtr_GerenciamentoNovoSuporteListaEmAtendimento : public TOtr_GerenciamentoNovoSuporteDepartamentos {
    Q_OBJECT

public:
    explicit TOtr_GerenciamentoNovoSuporteListaEmAtendimento(QObject *AOwner);

    TCns_NovoSuporteEmAtendimento *ConsultaLista() const { return FConsultaLista; }
    void ConsultarListaEmAtendimento(int pGrau);

private:
    TCns_NovoSuporteEmAtendimento *FConsultaLista = nullptr;
};

class TOtr_GerenciamentoNovoSuporteListaPausado : public TOtr_GerenciamentoNovoSuporteDepartamentos {
    Q_OBJECT

public:
    explicit TOtr_GerenciamentoNovoSuporteListaPausado(QObject *AOwner);

    TCns_NovoSuportePausado *ConsultaLista() const { return FConsultaLista; }
    void ConsultarListaPausado(int pGrau);
    // Resumes the current paused ticket in the attendance window.
    void IniciarAtendimento();

private:
    TCns_NovoSuportePausado *FConsultaLista = nullptr;
};
