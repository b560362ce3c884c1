#pragma once
// The frame every classic record screen shares: a button bar (new, edit, delete, save,
// cancel and the screen's own buttons), a "Consulta" page (the screen's filters, "Pesquisar",
// "Limpar Pesquisa [F4]" when the screen places it, the result grid, a double click opening
// the row) and a "Principal" page with the screen's form of the record.
//
// Two modes. Browsing: the search page, new, edit and delete. Editing (after new or edit):
// the record page with its data fields enabled, save and cancel; the search page cannot be
// reached and the screen cannot be closed. A save or cancel returns to browsing; a save that
// raises (a broken rule, a failed write) leaves the screen editing with what was typed, the
// error shown by the toolkit. Edit registers the record in the edit registry, so a record
// edited on another screen is refused there. Delete and cancel ask first; a failed delete is
// cancelled and only reported.
//
// Every button action runs through the button's OnClick (TPN_Botao::LigarClique), and the
// screen's key handler is the toolkit's key protocol with the five buttons, which attaches
// the permission guard as the screen first shows: the guard stands in front of a click, the
// shortcut keys and Space on the focused button alike.
//
// A screen makes its record and query objects, then calls CriarCadastro with them, its
// filters and its form; it overrides only the steps its behaviour changes.

#include "core/Rtl_Variant.h"
#include "data/TAbsQuery.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <exception>
#include <functional>
#include <vector>

class TAbsDtSrc;
class TBaseSistema;
class TDataSet;
class TPNButton;
class TPNEdit;
class TPNGrid;
class TPNPageControl;
class TPNTabSheet;

// The query of a record screen, whichever query base it has.
struct TConsultaCadastro {
    TAbsDtSrc *DataSource = nullptr;
    std::function<TDataSet *()> DtSet;
    std::function<void()> Abrir;
    // Closes the list; a query whose filters are kept on the object forgets them.
    std::function<void()> Fechar;

    template <class TConsulta> static TConsultaCadastro De(TConsulta *pConsulta)
    {
        TConsultaCadastro consulta;
        consulta.DataSource = pConsulta->DataSource();
        consulta.DtSet = [pConsulta]() -> TDataSet * { return pConsulta->DtSet(); };
        consulta.Abrir = [pConsulta] { pConsulta->Abrir(); };
        if constexpr (requires { pConsulta->Fechar(true); })
            consulta.Fechar = [pConsulta] { pConsulta->Fechar(true); };
        else
            consulta.Fechar = [pConsulta] { pConsulta->Fechar(); };
        return consulta;
    }
};

class TfCadastroPadrao : public TPNForm {
    Q_OBJECT

public:
    enum TPagina : int { PgConsulta = 0, PgPrincipal = 1 };

    // A code edit: digits and Backspace typed, the digits alone of a paste or a drop.
    static void SoDigitos(TPNEdit &pEdit);

    struct TColuna {
        QString Campo;
        QString Titulo;
    };

    struct TDefinicao {
        TBaseSistema *Registro = nullptr;
        TConsultaCadastro Consulta;
        // The grid's columns, with the titles they get once the list is open.
        std::vector<TColuna> Colunas;
        // The search page above the grid; it places BotaoPesquisar (and BotaoLimparPesquisa).
        TPN_Layout::TItem Filtros;
        // The record page.
        TPN_Layout::TItem Principal;
        // Where the focus goes on showing and after clearing the search; in editing.
        QWidget *FocoConsulta = nullptr;
        QWidget *FocoEdicao = nullptr;
        // How the questions and the delete notice name the record: "o Usuario", "do Usuario".
        QString NomeExcluir;
        QString NomeCancelar;
        // A screen's own delete question in full, in place of the shared one naming NomeExcluir.
        QString PerguntaExcluir {};
        // A screen's own cancel question in full, in place of the shared one naming NomeCancelar,
        // and the answer it offers first.
        QString PerguntaCancelar {};
        bool CancelarPadraoSim = true;
        // The notice of a failed delete, in place of "Não foi possivel excluir " + NomeExcluir.
        QString AvisoExclusao {};
        // The refusal of a delete with an empty list; empty: the delete does nothing then.
        QString AvisoExcluirSemRegistro {};
        // The refusal of an edit with an empty list; empty: the edit does nothing then.
        QString AvisoEditarSemRegistro {};
        // The bar's captions, in the order new, edit, delete, save, cancel.
        QStringList Captions { QStringLiteral("Novo [F2]"), QStringLiteral("Editar [F3]"),
            QStringLiteral("Excluir"), QStringLiteral("Gravar [F10]"), QStringLiteral("Cancelar [F9]") };
        // The screen's own buttons, after cancel.
        std::vector<TPN_Layout::TItem> BotoesExtras {};
        // The screen's own pages (Pagina), after "Principal".
        std::vector<TPN_Layout::TItem> PaginasExtras {};
        // The bar below the pages instead of above them.
        bool BarraEmbaixo = false;
    };

    void FormShow();
    virtual void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();
    void PgCtrl_CadastroChange();
    void Grd_GradeDblClick();

    bool EmEdicao() const { return FEditando; }

protected:
    explicit TfCadastroPadrao(QWidget *pParent = nullptr);
    void showEvent(QShowEvent *pEvento) override;

    // Builds the bar, both pages and the bindings of the grid, wires the buttons and the
    // screen's key and close handlers, and starts browsing.
    void CriarCadastro(TDefinicao pDefinicao);
    TPN_Layout::TItem BotaoPesquisar();
    TPN_Layout::TItem BotaoLimparPesquisa();

    // The screen's steps. The filters as typed go into the query.
    virtual void CopiarFiltros() = 0;
    // The query is to show the record pId alone.
    virtual void FiltrarPorId(const Variant &pId) = 0;
    // Every filter control of the search page emptied; combos back to their first item.
    virtual void LimparFiltros();
    virtual void Carregar(const Variant &pId);
    // Raises to keep a new record from being started.
    virtual void AntesDeIncluir() { }
    virtual void AposIncluir() { }
    // Raises to keep the loaded record from being edited, or deleted, before anything is asked.
    virtual void AntesDeEditar() { }
    virtual void AntesDeExcluir() { }
    virtual void AposEditar() { }
    // Raises to keep the record from being saved.
    virtual void ValidarGravacao() { }
    // Posts the record and writes it with its details in one transaction.
    virtual void GravarRegistro();
    // Deletes the record and writes it; a failure is put back and reported by the caller.
    virtual void ExcluirRegistro();
    // After a save: the list shows the saved record alone.
    virtual void AposGravar(const Variant &pId) { ReabrirConsultaCom(pId); }
    // After a confirmed cancel, with the record back to browsing.
    virtual void AposCancelar() { }
    // What the screen enables or disables beyond the data fields of the record page.
    virtual void AoMudarModo(bool) { }
    // Asks before a delete, with the screen's own question when it has one.
    bool ConfirmarExclusao();
    // Asks before a cancel; false keeps the record being edited.
    virtual bool ConfirmarCancelamento();
    // Reports a delete that failed; the record was put back and the list is closed afterwards.
    virtual void FalhaExclusao(const std::exception &E);

    void ModoEdicao(bool pEditando);
    bool ConsultaTemLinha() const;
    // Null without a current row.
    Variant IdDaConsulta() const;
    // The list showing the record pId alone.
    void ReabrirConsultaCom(const Variant &pId);
    // Every opening of the list goes through here: a query opened without it shows the raw
    // column names as the grid's titles.
    void AbrirComTitulos();
    // The query filtered to pId and the record page showing that record.
    void MostrarRegistro(const Variant &pId);
    void MostrarPrincipal();
    bool Incluindo() const;

    TBaseSistema *Registro() const { return FDefinicao.Registro; }
    const TConsultaCadastro &Consulta() const { return FDefinicao.Consulta; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNGrid *Grd_Grade = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Excluir = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    TPN_Layout::TItem Barra();
    TPN_Layout::TItem Paginas();
    void LigarAcoes();
    void HabilitarCamposDoRegistro(bool pEditando);

    TDefinicao FDefinicao;
    bool FEditando = false;
};
