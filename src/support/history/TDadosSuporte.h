#pragma once
// The read-only "Dados" page of the ticket search, history and query screens: the ticket's
// header with its tag chips, its newest attendance over the list of the others, and its
// attachments. The records belong to the screen (so its close key empties them); the page
// binds and loads them. Each screen asks for the header fields it shows beyond the common
// ones, and the ticket search also for the customer's opening hours.

#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QList>

class TAbsDtSrc;
class TBasePesquisaCursor;
class TCad_CadastroFuncionamento;
class TCad_NovoSuporte;
class TCad_NovoSuporteAnexo;
class TCad_NovoSuporteAtendimento;
class TClienteSuporteFuncionamento;
class TCns_NovoSuporteAtendimento;
class TMultiSelect;
class TPNForm;

class TDadosSuporte : public TPNFrame {
    Q_OBJECT

public:
    struct TOpcoes {
        // "WhatsApp" and "E-Mail".
        bool Contato = false;
        // "Contatado Por" and "Protocolo WhatsApp".
        bool Contatado = false;
        // "Finalizar [F10]", hidden until a screen shows it.
        bool Finalizar = false;
        // The tab "Horario Funcionamento": the customer's opening hours, read-only.
        bool Horario = false;
    };

    TDadosSuporte(TPNForm &pTela, const TOpcoes &pOpcoes);

    TCad_NovoSuporte &Cadastro() const { return *FCadastro; }
    TCad_NovoSuporteAtendimento &CadastroAtendimento() const { return *FCadastroAtendimento; }
    TCad_NovoSuporteAnexo &CadastroAnexo() const { return *FCadastroAnexo; }
    TCns_NovoSuporteAtendimento &ConsultaAtendimento() const { return *FConsultaAtendimento; }
    // nullptr without the opening-hours tab.
    TCad_CadastroFuncionamento *CadastroHorario() const { return FCadastroHorario; }

    // The ticket with every attendance (the newest in the panel, the others below it when the
    // ticket has a customer) and attachment, its active tags as chips, and the opening hours
    // of its customer (none without a customer).
    void CarregarSuporte(int pSuporteID);
    // The ticket of pConsulta's current row, with the attachment count; false without a row.
    bool CarregarLinha(TBasePesquisaCursor &pConsulta);
    // "Anexos(" + the attachment count + ")".
    void AtualizaCaption();
    // Blue for a preferential customer, black otherwise.
    void AtualizaCorTipoAtendimento();
    // The attendance panel's "Análise" editable or not.
    void HabilitaAnalise(bool pEditavel);

    TMultiSelect *Mult_Tags = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNMemo *DBMm_AnaliseAtndmnt = nullptr;
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TabSht_Atendimento = nullptr;
    TPNTabSheet *TabSht_Anexos = nullptr;
    TPNTabSheet *TabSht_Horario = nullptr;
    TClienteSuporteFuncionamento *Frm_Horario = nullptr;
    TPNGrid *DBCtrl_Historico = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    // The text "Abrir Anexo" raises without an attachment; "Não há anexo!" when empty.
    QString SemAnexo;

private:
    void Montar(const TOpcoes &pOpcoes);
    void Ligar(const TOpcoes &pOpcoes);

    TCad_NovoSuporte *FCadastro = nullptr;
    TCad_NovoSuporteAtendimento *FCadastroAtendimento = nullptr;
    TCad_NovoSuporteAnexo *FCadastroAnexo = nullptr;
    TCns_NovoSuporteAtendimento *FConsultaAtendimento = nullptr;
    TCad_CadastroFuncionamento *FCadastroHorario = nullptr;
};

// The read-only grids of these screens.
namespace TGradesSuporte {

// pGrade shows pColunas of pFonte, in that order.
void Ligar(TPNGrid *pGrade, TAbsDtSrc *pFonte, const QList<TPNGridColuna> &pColunas);

} // namespace TGradesSuporte
