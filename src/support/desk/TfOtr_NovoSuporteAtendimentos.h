#pragma once
// The open tickets (in attendance, waiting or paused) of a customer's company group before a
// new one is opened for it: "Continuar" goes on with the new ticket, Escape gives it up. A
// user with the right "PERMITE EDITAR O SUPORTE" edits a listed ticket with a double click
// (a waiting or paused one; others are shown read-only).

#include "support/tickets/TNovoSuporteTextos.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

class TCns_NovoSuporte;
class TPNButton;
class TPNGrid;

class TfOtr_NovoSuporteAtendimentos : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfOtr_NovoSuporteAtendimentos(QWidget *pOwner = nullptr);
    ~TfOtr_NovoSuporteAtendimentos() override;

    // The open tickets of kind pTipo of the customers of group pGrupo.
    static int Abertos(int pGrupo, TSuporteTipo pTipo);
    static TModalResult Mostrar(QWidget *pOwner, int pEmpresa, int pGrupo, TSuporteTipo pTipo);

    int EmpresaID = 0;
    int GrupoEmpID = 0;
    TSuporteTipo SuporteTipo = TSuporteTipo::SupTp_Suporte;

    TCns_NovoSuporte *Consulta() const { return FConsulta; }
    TPNGrid *DBGrd_Atendimentos = nullptr;
    TPNButton *Btn_Continuar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void Pesquisar();
    void EditarLinha();

    TCns_NovoSuporte *FConsulta = nullptr;
};
