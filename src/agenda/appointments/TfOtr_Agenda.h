#pragma once
// The pending-appointment dialog an alert of a due appointment opens: the customer, contacts,
// note, category colour and links of one programmed appointment and, for a billing one, its
// instalments that still have a balance. Its actions write at once and close: done,
// cancelled, postponed by a period from the server's clock keeping the duration, or moved to
// a typed interval. An appointment that is not found (no longer programmed) gives
// "Agendamento não localizado" and the dialog closes; one without a category opens without a
// colour.

#include "core/Rtl_DateTime.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TModal.h"

class TCns_CadastroAgendaContaParcela;
class TOtr_AgendaControle;

class TfOtr_Agenda : public TModal {
    Q_OBJECT
public:
    TfOtr_Agenda(QWidget *pOwner, int pId);

    // The captions of "Adiar por", in their order.
    static const QStringList &Periodos();
    // pInicio moved by the period of index pPeriodo: minutes and hours as such, months as
    // calendar months (the 31st of January plus one month is the last day of February).
    static TDateTime AdiarPor(TDateTime pInicio, int pPeriodo);
    // At start-up: the alert of due appointments opens this dialog, shown modally and freed,
    // and both main windows create one TOtr_AgendaControle with themselves.
    static void Instalar();

    TOtr_AgendaControle *Controle() const { return FOtr_AgendaControle; }
    TCns_CadastroAgendaContaParcela *ContaParcela() const { return FContaParcela; }

    TPNPanel *Pnl_Info;
    TPNLabel *Lbl_Titulo;
    TPNPanel *Pnl_CorCategoria;
    TPNLabel *DBLbl_Cad_RazaoSocial;
    TPNLabel *DBLbl_ContatoFone;
    TPNLabel *DBLbl_FoneCelular;
    TPNLabel *DBLbl_Email;
    TPNMemo *DBMm_Observacao;
    TPNPanel *Pnl_Links;
    TPNPanel *Pnl_Pedido;
    TPNLabel *DBLbl_Pedido;
    TPNButton *Btn_VerPedido;
    TPNPanel *Pnl_Nota;
    TPNLabel *DBLbl_Nota;
    TPNButton *Btn_VerNota;
    TPNPanel *Pnl_Conta;
    TPNLabel *DBLbl_Conta;
    TPNButton *Btn_VerConta;
    TPNPanel *Pnl_Parcelas;
    TPNLabel *Lbl_Parcelas;
    TPNGrid *DBGrid_Contas;
    TPNPanel *Pnl_Botoes;
    TPNButton *Btn_Realizado;
    TPNButton *Btn_Cancelar;
    TPNComboBox *Cmb_AdiarPor;
    TPNButton *Btn_ExecutarAdiarPor;
    TPNMaskEdit *MkEd_DataIni;
    TPNMaskEdit *MkEd_HoraIni;
    TPNMaskEdit *MkEd_DataFim;
    TPNMaskEdit *MkEd_HoraFim;
    TPNButton *Btn_ExecutarAdiarPara;
    TPNButton *Btn_Fechar;

private:
    void CriarControles();
    TPNPanel *CriarLink(const QString &pNome, const QString &pVer, TPNLabel *&pRotulo, TPNButton *&pBotao);
    void Ligar();
    void FormShow();
    void DepoisDeMostrar();
    void MostrarTitulo();
    void MostrarLinks();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    bool Carregado() const;
    int ID() const;
    void AlterarStatus(quint8 pStatus);
    void AdiarPorClick();
    void AdiarParaClick();
    void FecharClick();

    TOtr_AgendaControle *FOtr_AgendaControle = nullptr; // owned
    TCns_CadastroAgendaContaParcela *FContaParcela = nullptr; // owned
};
