#include "reports/designer/TRelExplorador.h"

#include "access/TOtr_Consulta.h"
#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/TfRel_VisualizadorDinamico.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QFileInfo>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChave = Qt::UserRole;
// The module of the main menu's entry that opens the explorer on the layout store.
const QString kModulo = u"FuncLayoutDinamicoAdministrativo"_s;

QString DiaComoTexto(const Variant &pDia)
{
    return pDia.IsNullOrEmpty() ? QString()
                                : Rtl::ToQDateTime(pDia.AsFloat()).toString(u"dd/MM/yyyy hh:mm"_s);
}

// The runners read a layout by its ID from the default connection.
bool NaBasePadrao(const TAbsDataBase &pBase)
{
    const TConexao &explorador = pBase.UltimaConexao();
    const TConexao &padrao = TBaseDadosPadrao::BD()->UltimaConexao();
    return explorador.IP == padrao.IP && explorador.Alias == padrao.Alias;
}

// A layout of a dynamic report runs for whoever may open that report from its menu entry.
bool PodeExecutar(int pItemID)
{
    const Variant modulo = TBaseDadosPadrao::BD()->GetLookup(Variant(pItemID), u"FK_RELATORIO_ITEM"_s,
        u"SYS_RELATORIO"_s, u"PERMICAO_MODULO"_s, QString(), nullptr, false);
    if (modulo.IsNullOrEmpty() || modulo.AsString().trimmed().isEmpty())
        return true;
    TSysModulo sysModulo;
    sysModulo.MODULO = decltype(sysModulo.MODULO)(modulo.AsString());
    return TPN_ControleUsuario::PermissaoTipo(sysModulo) != TSysPermicao::SysPerc_Nao;
}

} // namespace

TRelExplorador::TRelExplorador(TfRel_VisualizadorDinamico &pHost)
    : TModalEscurecer(nullptr)
    , FHost(pHost)
{
    setObjectName(u"ppReportExplorer"_s);
    SetCaption(u"Gerador de Relatórios"_s);
    SetPosition(TPosition::poMainFormCenter);
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Edt_Nome = Criar<TPNEdit>(u"Edt_Nome"_s);
    Edt_Nome->setPlaceholderText(u"Nome"_s);
    // The bar's buttons would leave the name a sliver: it keeps room for a layout's name.
    Edt_Nome->setMinimumWidth(Edt_Nome->fontMetrics().averageCharWidth() * 24);
    barra->addWidget(Edt_Nome, 1);
    const struct {
        const char *Nome;
        const char *Texto;
        void (TRelExplorador::*Acao)();
    } botoes[] = {
        { "Btn_NovaPasta", "Nova Pasta", &TRelExplorador::Btn_NovaPastaClick },
        { "Btn_Renomear", "Renomear", &TRelExplorador::Btn_RenomearClick },
        { "Btn_NovoLayout", "Novo Layout", &TRelExplorador::Btn_NovoLayoutClick },
        { "Btn_Editar", "Editar", &TRelExplorador::Btn_EditarClick },
        { "Btn_Excluir", "Excluir", &TRelExplorador::Btn_ExcluirClick },
        { "Btn_Restaurar", "Restaurar", &TRelExplorador::Btn_RestaurarClick },
    };
    for (const auto &botao : botoes) {
        auto *controle = Criar<TPNButton>(QString::fromLatin1(botao.Nome));
        controle->setText(QString::fromUtf8(botao.Texto));
        TPN_Botao::LigarClique(controle, this, [this, acao = botao.Acao] { (this->*acao)(); });
        barra->addWidget(controle);
    }
    // A delete needs the delete right of the explorer's module, as on every record screen; each
    // other change of the store asks its own right as it starts (Pode), whatever path reached it.
    TPermissaoPadrao::Create(this, nullptr, nullptr, findChild<TPNButton *>(u"Btn_Excluir"_s), kModulo);
    auto *destino = Criar<TPNLabel>(u"Lbl_Destino"_s);
    destino->setText(u"Destino"_s);
    barra->addWidget(destino);
    Cmb_Destino = Criar<TPNComboBox>(u"Cmb_Destino"_s);
    barra->addWidget(Cmb_Destino);
    auto *mover = Criar<TPNButton>(u"Btn_Mover"_s);
    mover->setText(u"Mover"_s);
    TPN_Botao::LigarClique(mover, this, [this] { Btn_MoverClick(); });
    barra->addWidget(mover);
    if (NaBasePadrao(FHost.Controller().DataBase()))
        MontarExecucao(barra);
    auto *fechar = Criar<TPNButton>(u"Btn_Fechar"_s);
    fechar->setText(u"Fechar"_s);
    TPN_Botao::LigarClique(fechar, this, [this] { Close(); });
    barra->addWidget(fechar);
    layout->addLayout(barra);

    auto *divisao = new QSplitter(this);
    Tvw_Pastas = new QTreeWidget(divisao);
    Tvw_Pastas->setObjectName(u"Tvw_Pastas"_s);
    Tvw_Pastas->setHeaderLabel(u"Pastas"_s);
    Grd_Itens = new QTableWidget(0, 2, divisao);
    Grd_Itens->setObjectName(u"Grd_Itens"_s);
    Grd_Itens->setHorizontalHeaderLabels({ u"Nome"_s, u"Modificado"_s });
    Grd_Itens->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A day and time on one line: the column follows its widest text and its title.
    Grd_Itens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Grd_Itens->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Itens->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Itens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    divisao->setStretchFactor(1, 2);
    layout->addWidget(divisao);
    connect(Tvw_Pastas, &QTreeWidget::currentItemChanged, this, [this] { MontarItens(); });
    connect(Grd_Itens, &QTableWidget::cellDoubleClicked, this, [this] {
        try {
            Btn_EditarClick();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    // Escape closes, as in every dialog of the designer.
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
    TPN_Interface::SetupInterface(this);
}

int TRelExplorador::PastaAtual() const
{
    const QTreeWidgetItem *atual = Tvw_Pastas->currentItem();
    return atual ? atual->data(0, kChave).toInt() : 0;
}

int TRelExplorador::ItemAtual() const
{
    const QTableWidgetItem *atual
        = Grd_Itens->currentRow() >= 0 ? Grd_Itens->item(Grd_Itens->currentRow(), 0) : nullptr;
    return atual && atual->isSelected() ? atual->data(kChave).toInt() : 0;
}

void TRelExplorador::Recarregar()
{
    const int pasta = PastaAtual();
    FPastas = FHost.Controller().Pastas();
    FItens = FHost.Controller().Itens();
    MontarArvore(FPastas);
    SelecionarPasta(pasta);
    MontarItens();
}

void TRelExplorador::MontarArvore(const QList<TRelatorioPasta> &pPastas)
{
    const QSignalBlocker bloqueio(Tvw_Pastas);
    Tvw_Pastas->clear();
    Cmb_Destino->clear();
    QHash<int, QTreeWidgetItem *> nos;
    for (const TRelatorioPasta &pasta : pPastas) {
        auto *no = new QTreeWidgetItem({ pasta.DESCRICAO });
        no->setData(0, kChave, pasta.ID.AsInteger());
        nos.insert(pasta.ID.AsInteger(), no);
        Cmb_Destino->addItem(pasta.DESCRICAO, pasta.ID.AsInteger());
    }
    for (const TRelatorioPasta &pasta : pPastas) {
        QTreeWidgetItem *pai = nos.value(pasta.PARENT_ID);
        // A folder whose parent is gone is shown at the top rather than lost.
        if (pai && pasta.PARENT_ID != pasta.ID.AsInteger())
            pai->addChild(nos.value(pasta.ID.AsInteger()));
        else
            Tvw_Pastas->addTopLevelItem(nos.value(pasta.ID.AsInteger()));
    }
    auto *lixeira = new QTreeWidgetItem({ u"Lixeira"_s });
    lixeira->setData(0, kChave, kLixeira);
    Tvw_Pastas->addTopLevelItem(lixeira);
    Tvw_Pastas->expandAll();
}

void TRelExplorador::SelecionarPasta(int pID)
{
    const QSignalBlocker bloqueio(Tvw_Pastas);
    for (QTreeWidgetItemIterator no(Tvw_Pastas); *no; ++no)
        if ((*no)->data(0, kChave).toInt() == pID) {
            Tvw_Pastas->setCurrentItem(*no);
            return;
        }
    Tvw_Pastas->setCurrentItem(nullptr);
}

void TRelExplorador::MontarItens()
{
    const int pasta = PastaAtual();
    Grd_Itens->setRowCount(0);
    for (const TRelatorioItem &item : FItens) {
        const bool naLixeira = !item.DELETADO.IsNullOrEmpty();
        if (pasta == kLixeira ? !naLixeira
                              : naLixeira || item.FK_SYS_RELATORIO_PASTA.AsInteger() != pasta || pasta == 0)
            continue;
        const int linha = Grd_Itens->rowCount();
        Grd_Itens->insertRow(linha);
        auto *nome = new QTableWidgetItem(item.DESCRICAO);
        nome->setData(kChave, item.OldID);
        Grd_Itens->setItem(linha, 0, nome);
        Grd_Itens->setItem(
            linha, 1, new QTableWidgetItem(DiaComoTexto(naLixeira ? item.DELETADO : item.MODIFICADO)));
    }
    Grd_Itens->clearSelection();
}

QString TRelExplorador::NomeDigitado() const
{
    const QString nome = Edt_Nome->text().trimmed();
    if (nome.isEmpty())
        throw TExceptionValidacao(u"Informe o nome!"_s);
    return nome;
}

TRelatorioItem TRelExplorador::ItemEscolhido() const
{
    if (ItemAtual() == 0)
        throw TExceptionValidacao(u"Selecione um layout!"_s);
    return FHost.Controller().Item(ItemAtual());
}

TRelatorioPasta TRelExplorador::PastaEscolhida() const
{
    for (const TRelatorioPasta &pasta : FPastas)
        if (pasta.ID.AsInteger() == PastaAtual())
            return pasta;
    throw TExceptionValidacao(u"Selecione uma pasta!"_s);
}

bool TRelExplorador::Pode(TPermissaoTipo pTipo)
{
    return TPermissaoPadrao::Permite(this, pTipo);
}

void TRelExplorador::Gravado()
{
    FHost.Controller().Commit();
    Edt_Nome->clear();
    Recarregar();
}

void TRelExplorador::Btn_NovaPastaClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Novo))
        return;
    TRelatorioPasta pasta;
    pasta.DESCRICAO = NomeDigitado();
    pasta.PARENT_ID = PastaAtual() == kLixeira ? 0 : PastaAtual();
    FHost.Controller().PostPasta(pasta);
    Gravado();
    SelecionarPasta(pasta.ID.AsInteger());
    MontarItens();
}

void TRelExplorador::Btn_RenomearClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Editar))
        return;
    const QString nome = NomeDigitado();
    if (ItemAtual() != 0) {
        TRelatorioItem item = ItemEscolhido();
        item.DESCRICAO = nome;
        FHost.Controller().PostItem(item);
    } else {
        TRelatorioPasta pasta = PastaEscolhida();
        pasta.DESCRICAO = nome;
        FHost.Controller().PostPasta(pasta);
    }
    Gravado();
}

void TRelExplorador::Btn_NovoLayoutClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Novo))
        return;
    FHost.NovoRelatorio(PastaAtual() == kLixeira ? 0 : PastaAtual());
    Recarregar();
}

// The designer it opens writes the layout it was opened on: opening it is the edit.
void TRelExplorador::Btn_EditarClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Editar))
        return;
    FHost.AbrirItem(ItemEscolhido());
    Recarregar();
}

// Asked first, "No" the default: from the bin a layout is gone for good.
void TRelExplorador::Btn_ExcluirClick()
{
    if (ItemAtual() != 0) {
        TRelatorioItem item = ItemEscolhido();
        const bool naLixeira = !item.DELETADO.IsNullOrEmpty();
        const QString pergunta = naLixeira ? u"Deseja excluir definitivamente o layout \"%1\"?"_s
                                           : u"Deseja enviar o layout \"%1\" para a lixeira?"_s;
        if (!TPN_Mensagem::Confirmacao(pergunta.arg(item.DESCRICAO), false))
            return;
        if (naLixeira)
            FHost.Controller().DeleteItem(item.OldID);
        else {
            item.DELETADO = Variant(Rtl::Now());
            FHost.Controller().PostItem(item);
        }
    } else {
        const TRelatorioPasta pasta = PastaEscolhida();
        const int id = pasta.ID.AsInteger();
        const bool temFilhas = std::any_of(
            FPastas.cbegin(), FPastas.cend(), [id](const TRelatorioPasta &p) { return p.PARENT_ID == id; });
        const bool temItens = std::any_of(FItens.cbegin(), FItens.cend(),
            [id](const TRelatorioItem &i) { return i.FK_SYS_RELATORIO_PASTA.AsInteger() == id; });
        if (temFilhas || temItens)
            throw TExceptionValidacao(u"A pasta não está vazia!"_s);
        if (!TPN_Mensagem::Confirmacao(u"Deseja excluir a pasta \"%1\"?"_s.arg(pasta.DESCRICAO), false))
            return;
        FHost.Controller().DeletePasta(id);
    }
    Gravado();
}

void TRelExplorador::Btn_RestaurarClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Editar))
        return;
    TRelatorioItem item = ItemEscolhido();
    item.DELETADO = Variant::Null();
    FHost.Controller().PostItem(item);
    Gravado();
}

void TRelExplorador::Btn_MoverClick()
{
    if (!Pode(TPermissaoTipo::TPrmssTp_Editar))
        return;
    if (Cmb_Destino->currentIndex() < 0)
        throw TExceptionValidacao(u"Selecione a pasta de destino!"_s);
    const int destino = Cmb_Destino->currentData().toInt();
    if (ItemAtual() != 0) {
        TRelatorioItem item = ItemEscolhido();
        item.FK_SYS_RELATORIO_PASTA = Variant(destino);
        FHost.Controller().PostItem(item);
    } else {
        TRelatorioPasta pasta = PastaEscolhida();
        // A folder never goes below itself.
        for (int acima = destino; acima != 0;) {
            if (acima == pasta.ID.AsInteger())
                throw TExceptionValidacao(u"Uma pasta não pode ser movida para dentro dela mesma!"_s);
            const auto pai = std::find_if(FPastas.cbegin(), FPastas.cend(),
                [acima](const TRelatorioPasta &p) { return p.ID.AsInteger() == acima; });
            acima = pai == FPastas.cend() || pai->PARENT_ID == acima ? 0 : pai->PARENT_ID;
        }
        pasta.PARENT_ID = destino;
        FHost.Controller().PostPasta(pasta);
    }
    Gravado();
}

void TRelExplorador::MontarExecucao(QHBoxLayout *pBarra)
{
    const struct {
        const char *Nome;
        const char *Texto;
        void (TRelExplorador::*Acao)();
    } botoes[] = {
        { "Btn_Visualizar", "Visualizar", &TRelExplorador::Btn_VisualizarClick },
        { "Btn_Imprimir", "Imprimir", &TRelExplorador::Btn_ImprimirClick },
        { "Btn_SalvarArquivo", "Salvar Arquivo", &TRelExplorador::Btn_SalvarArquivoClick },
    };
    for (const auto &botao : botoes) {
        auto *controle = Criar<TPNButton>(QString::fromLatin1(botao.Nome));
        controle->setText(QString::fromUtf8(botao.Texto));
        TPN_Botao::LigarClique(controle, this, [this, acao = botao.Acao] { (this->*acao)(); });
        pBarra->addWidget(controle);
    }
    auto *formato = Criar<TPNLabel>(u"Lbl_Formato"_s);
    formato->setText(u"Formato"_s);
    pBarra->addWidget(formato);
    Cmb_Formato = Criar<TPNComboBox>(u"Cmb_Formato"_s);
    for (const TExportarRelFormato &formato : ExportarRelFormatos())
        Cmb_Formato->addItem(formato.Descricao);
    Cmb_Formato->setCurrentIndex(0);
    pBarra->addWidget(Cmb_Formato);
}

std::optional<TRelExplorador::TExecucao> TRelExplorador::PrepararExecucao()
{
    TExecucao execucao { ItemEscolhido(), {} };
    if (!PodeExecutar(execucao.Item.OldID)) {
        TPN_Mensagem::Aviso(u"ACESSO RESTRITO!"_s);
        return std::nullopt;
    }
    for (const QString &parametro : TRel_VisualizadorDinamico::GetParams(execucao.Item.OldID)) {
        QString valor;
        if (!TPN_Geral::InputQueryStayOnTop(execucao.Item.DESCRICAO, parametro, valor))
            return std::nullopt;
        execucao.Valores << (valor.isEmpty() ? QVariant() : QVariant(valor));
    }
    return execucao;
}

void TRelExplorador::Btn_VisualizarClick()
{
    if (const auto execucao = PrepararExecucao())
        TRel_VisualizadorDinamico::SetReportFormShowModal(
            execucao->Item.OldID, execucao->Valores, execucao->Item.DESCRICAO);
}

// The printer of the report previews is the one the dialog starts on.
void TRelExplorador::Btn_ImprimirClick()
{
    const auto execucao = PrepararExecucao();
    if (!execucao)
        return;
    const std::optional<QString> impressora = TDialogoImpressora::Escolher(
        TOtr_Consulta::GetIniStr(u"GERAL"_s, u"IMPRESSORA"_s, QString()).trimmed(), this);
    if (impressora)
        TRel_VisualizadorDinamico::SetReportPrinter(
            execucao->Item.OldID, execucao->Valores, execucao->Item.DESCRICAO, *impressora);
}

void TRelExplorador::Btn_SalvarArquivoClick()
{
    const auto execucao = PrepararExecucao();
    if (!execucao)
        return;
    const auto formato = static_cast<TExportarRel>(Cmb_Formato->currentIndex());
    const TExportarRelFormato &linha = ExportarRelFormato(formato);
    const QString escolhido = TDialogoArquivo::Salvar(linha.Descricao, QString(), execucao->Item.DESCRICAO,
        linha.Filtro.section(u'|', 0, 0), u'.' + linha.Extensao, this);
    if (escolhido.isEmpty())
        return;
    const QFileInfo arquivo(escolhido);
    const QString gravado = TRel_VisualizadorDinamico::SetReportFile(execucao->Item.OldID, execucao->Valores,
        execucao->Item.DESCRICAO, arquivo.absolutePath(), formato, nullptr, arquivo.fileName());
    TPN_Mensagem::Aviso(u"Arquivo gerado: "_s + gravado);
}
