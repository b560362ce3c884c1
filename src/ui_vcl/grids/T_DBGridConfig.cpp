#include "ui_vcl/grids/T_DBGridConfig.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Format.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Versao.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSetModel.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/grids/TOtr_ExportarDados.h"
#include "ui_vcl/grids/T_ButtonGridLink.h"
#include "ui_vcl/grids/T_LinkSearchGrid.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kArquivo = QStringLiteral("GraphicsSchemas.ini");
const QString kNomeDados = QStringLiteral("MemConfigGrid");
const QString kNomeGrade = QStringLiteral("DBGridConfig");
const QString kResultado = QStringLiteral("ResultadoBotao");
constexpr TModalResult kRestaurar = 4;
const QString kReiniciar = QStringLiteral("Para visualizar as alterações é necessario reiniciar o programa.");

QString &PastaExecutavelFixa()
{
    static QString pasta;
    return pasta;
}

// The program's folder, or the parent of a folder named "64".
QString PastaBase()
{
    QDir pasta(
        PastaExecutavelFixa().isEmpty() ? QCoreApplication::applicationDirPath() : PastaExecutavelFixa());
    if (pasta.dirName().compare(QStringLiteral("64"), Qt::CaseInsensitive) == 0)
        pasta.cdUp();
    return pasta.absolutePath();
}

TConfiguraGrid ParametroConfiguraGrid()
{
    try {
        return GSysCfg().Geral.CfgDefault().ParametroConfiguraGrid;
    } catch (const std::exception &) {
        // Without a loaded configuration the installation's default applies.
        return TConfiguraGrid::TSimConfiguraGrid;
    }
}

bool Excluida(const QString &pFieldName)
{
    const QString nome = pFieldName.toUpper();
    return nome == QLatin1String("REGST") || nome == QLatin1String("SELECIONADO");
}

TField *CampoDoModelo(const QAbstractItemModel *pModelo, int pColuna)
{
    if (const auto *titulos = qobject_cast<const TPNGridTitleModel *>(pModelo))
        return titulos->FieldOfColumn(pColuna);
    if (const auto *dados = qobject_cast<const TDataSetModel *>(pModelo))
        return dados->FieldOfColumn(pColuna);
    return nullptr;
}

int AlinhamentoDoTitulo(const QVariant &pAlinhamento)
{
    if (!pAlinhamento.isValid())
        return 0;
    const auto alinhamento = Qt::Alignment(pAlinhamento.toInt());
    if (alinhamento.testFlag(Qt::AlignRight))
        return 1;
    return alinhamento.testFlag(Qt::AlignHCenter) ? 2 : 0;
}

TIniFile AbrirLayouts()
{
    TIniFile ini(T_DBGridConfig::GraphicsSchemaspath());
    ini.SetFormatoWindowsNovoArquivo();
    return ini;
}

// ---- the column editor ---------------------------------------------------------------------

// The pick list of the alignment column: the names, written back as their text.
class TEditorAlinhamento : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *lista = new QComboBox(pParent);
        for (int i = 0; i <= 2; ++i)
            lista->addItem(T_DBGridConfig::NomeAlinhamento(i));
        return lista;
    }
    void setEditorData(QWidget *pEditor, const QModelIndex &pIndice) const override
    {
        auto *lista = static_cast<QComboBox *>(pEditor);
        lista->setCurrentIndex(std::max(0, lista->findText(pIndice.data(Qt::DisplayRole).toString())));
    }
    void setModelData(
        QWidget *pEditor, QAbstractItemModel *pModelo, const QModelIndex &pIndice) const override
    {
        pModelo->setData(pIndice, static_cast<QComboBox *>(pEditor)->currentText(), Qt::EditRole);
    }
};

// The visibility column changes by a click only.
class TSemEdicao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};

void CriarCamposEditor(TAbsMemDataSet &pDados)
{
    struct TDef {
        const char *Nome;
        TFieldType Tipo;
        int Tamanho;
        const char *Rotulo;
        int Largura;
    };
    static const TDef defs[]
        = { { "ORDEM", ftInteger, 0, "Ordem", 4 }, { "CAMPO", ftString, 100, "Campo de dados", 30 },
              { "TITULO", ftString, 100, "Titulo para Exibição", 30 },
              { "LARGURA", ftInteger, 0, "Largura do Campo (px)", 8 },
              { "ALINHAMENTO", ftInteger, 0, "Alinhamento do Título", 8 },
              { "VISIVEL", ftString, 1, "Visivel", 1 } };
    for (const TDef &def : defs)
        pDados.FieldDefs().Add(QString::fromLatin1(def.Nome), def.Tipo, def.Tamanho);
    pDados.CreateDataSet();
    for (const TDef &def : defs) {
        TField &campo = pDados.FieldByName(QString::fromLatin1(def.Nome));
        campo.SetDisplayLabel(QString::fromUtf8(def.Rotulo));
        campo.SetDisplayWidth(def.Largura);
    }

    TField &visivel = pDados.FieldByName(QStringLiteral("VISIVEL"));
    visivel.OnGetText = [](TField *pCampo, QString &pTexto, bool) {
        const QString valor = pCampo->AsString();
        pTexto = valor.startsWith(QLatin1Char('S')) ? QStringLiteral("SIM")
            : valor.startsWith(QLatin1Char('N'))    ? QStringLiteral("NÃO")
                                                    : valor;
    };
    visivel.OnSetText = [](TField *pCampo, const QString &pTexto) { pCampo->SetAsString(pTexto.left(1)); };
    TField &alinhamento = pDados.FieldByName(QStringLiteral("ALINHAMENTO"));
    alinhamento.OnGetText = [](TField *pCampo, QString &pTexto, bool) {
        pTexto = pCampo->IsNull() ? QString() : T_DBGridConfig::NomeAlinhamento(pCampo->AsInteger());
    };
    alinhamento.OnSetText = [](TField *pCampo, const QString &pTexto) {
        const int valor = T_DBGridConfig::AlinhamentoDoNome(pTexto);
        // Only the three alignments mean something to the grids that read the layout.
        if (valor < 0)
            throw TExceptionValidacao(
                QStringLiteral("Alinhamento inválido! Use Esquerda, Direita ou Centro."));
        pCampo->SetAsInteger(valor);
    };
}

bool NomeListado(TAbsMemDataSet &pDados, const QString &pFieldName)
{
    for (int linha = 0; linha < pDados.RecordCount(); ++linha)
        if (pDados.ValueAt(linha, 1).AsString().compare(pFieldName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void AdicionarLinha(TAbsMemDataSet &pDados, int pOrdem, const T_DBGridConfig::TColuna &pColuna)
{
    pDados.Append();
    pDados.Fields(0)->SetAsInteger(pOrdem);
    pDados.Fields(1)->SetAsString(pColuna.FieldName);
    pDados.Fields(2)->SetAsString(pColuna.Titulo);
    pDados.Fields(3)->SetAsInteger(pColuna.Largura);
    pDados.Fields(4)->SetAsInteger(pColuna.AlinhamentoTitulo);
    pDados.Fields(5)->SetAsString(pColuna.Visivel ? QStringLiteral("S") : QStringLiteral("N"));
    pDados.Post();
}

void PreencherColunasDaGrid(TAbsMemDataSet &pDados, const QList<T_DBGridConfig::TColuna> &pColunas)
{
    for (qsizetype i = 0; i < pColunas.size(); ++i)
        if (!Excluida(pColunas[i].FieldName))
            AdicionarLinha(pDados, int(i) + 1, pColunas[i]);
}

// Dataset fields without a column can so be turned into columns.
void PreencherCamposSemColuna(TAbsMemDataSet &pDados, const TDataSet *pDataSet)
{
    if (!pDataSet || !pDataSet->Active())
        return;
    for (int i = 0; i < pDataSet->FieldCount(); ++i) {
        const TField *campo = pDataSet->Fields(i);
        if (Excluida(campo->FieldName()) || NomeListado(pDados, campo->FieldName()))
            continue;
        AdicionarLinha(pDados, i, { campo->FieldName(), campo->DisplayLabel(), 75, 2, false, nullptr });
    }
}

void AplicarLayoutGuardado(TAbsMemDataSet &pDados, const QString &pSecao)
{
    const TIniFile ini = AbrirLayouts();
    if (ini.ReadString(pSecao, QStringLiteral("CONFIG"), QStringLiteral("N")) != QLatin1String("S"))
        return;
    for (pDados.First(); !pDados.Eof(); pDados.Next()) {
        pDados.Edit();
        pDados.Fields(5)->SetAsString(QStringLiteral("N"));
        pDados.Post();
    }
    for (int n = 0;; ++n) {
        const QString campo = ini.ReadString(pSecao, QStringLiteral("CAMPO%1").arg(n), QString());
        if (pDados.Locate(QStringLiteral("CAMPO"), Variant(campo), { TLocateOption::loCaseInsensitive })) {
            pDados.Edit();
            for (int f = 0; f < pDados.FieldCount(); ++f) {
                TField *destino = pDados.Fields(f);
                const QString chave = destino->FieldName() + QString::number(n);
                if (destino->DataType() == ftInteger)
                    destino->SetAsInteger(ini.ReadInteger(pSecao, chave, 1));
                else
                    destino->SetAsString(ini.ReadString(pSecao, chave, QString()));
            }
            pDados.Post();
        }
        if (ini.ReadString(pSecao, QStringLiteral("CAMPO%1").arg(n + 1), QString()).isEmpty())
            break;
    }
}

// Visible rows first, in the order they were added, then the hidden ones.
void Renumerar(TAbsMemDataSet &pDados)
{
    pDados.ClearIndex();
    int ordem = 1;
    for (const bool visiveis : { true, false })
        for (pDados.First(); !pDados.Eof(); pDados.Next()) {
            if ((pDados.Fields(5)->AsString() == QLatin1String("S")) != visiveis)
                continue;
            pDados.Edit();
            pDados.Fields(0)->SetAsInteger(ordem++);
            pDados.Post();
        }
    pDados.IndexAdd(QStringLiteral("IDX_ORDEM"), QStringLiteral("ORDEM"));
    pDados.First();
}

void LigarGradeEditor(TPNGrid *pGrade, TAbsDtSrc *pFonte)
{
    TPNGridDataLink::Ligar(pGrade, pFonte, {});
    pGrade->setItemDelegateForColumn(4, new TEditorAlinhamento(pGrade));
    pGrade->setItemDelegateForColumn(5, new TSemEdicao(pGrade));
    pGrade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QObject::connect(pGrade, &QAbstractItemView::clicked, pGrade, [pFonte](const QModelIndex &pIndice) {
        TDataSet *dados = pFonte->DataSet();
        if (pIndice.column() != 5 || !dados)
            return;
        dados->SetRecNo(pIndice.row() + 1);
        TField *visivel = dados->Fields(5);
        const bool mostrar = visivel->AsString() != QLatin1String("S");
        dados->Edit();
        visivel->SetAsString(mostrar ? QStringLiteral("S") : QStringLiteral("N"));
        dados->Post();
    });
}

TPNButton *CriarBotao(TPNForm *pForm, QWidget *pPainel, const QString &pNome, const QString &pCaption,
    int pLargura, TModalResult pResultado)
{
    auto *botao = pForm->Criar<TPNButton>(pNome, pPainel);
    botao->setText(pCaption);
    botao->setFixedWidth(pLargura);
    botao->setProperty(kResultado.toLatin1().constData(), pResultado);
    QObject::connect(botao, &QPushButton::clicked, botao, [botao] {
        try {
            T_DBGridConfig::btnFechaComModalResultClick(botao);
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(botao, e);
        }
    });
    return botao;
}

void CriarPainelBotoes(TPNForm *pForm, QVBoxLayout *pLayout)
{
    constexpr int kAltura = 30;
    constexpr int kMargem = kAltura / 10;
    auto *painel = pForm->Criar<TPNPanel>(QStringLiteral("Pnl_Botoes"));
    painel->setFixedHeight(kAltura);
    painel->setFrameShape(QFrame::NoFrame);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    linha->setSpacing(kMargem);
    linha->addWidget(CriarBotao(pForm, painel, QStringLiteral("Btn_Restaurar"),
        QStringLiteral("Restaurar Configurações"), 200, kRestaurar));
    linha->addStretch();
    linha->addWidget(CriarBotao(pForm, painel, QStringLiteral("Btn_Ok"), QStringLiteral("Ok"), 75, mrOk));
    linha->addWidget(
        CriarBotao(pForm, painel, QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 75, mrCancel));
    pLayout->addWidget(painel);
}

void Salvar(TAbsMemDataSet &pDados, const QString &pSecao)
{
    pDados.CheckBrowseMode();
    TIniFile ini = AbrirLayouts();
    ini.EraseSection(pSecao);
    ini.WriteString(pSecao, QStringLiteral("CONFIG"), QStringLiteral("S"));
    int n = 0;
    for (pDados.First(); !pDados.Eof(); pDados.Next()) {
        if (pDados.Fields(5)->AsString() != QLatin1String("S"))
            continue;
        const QString sufixo = QString::number(n);
        ini.WriteInteger(pSecao, QStringLiteral("ORDEM") + sufixo, n + 1);
        ini.WriteString(pSecao, QStringLiteral("CAMPO") + sufixo, pDados.Fields(1)->AsString());
        ini.WriteString(pSecao, QStringLiteral("TITULO") + sufixo, pDados.Fields(2)->AsString());
        ini.WriteInteger(pSecao, QStringLiteral("LARGURA") + sufixo, pDados.Fields(3)->AsInteger());
        ini.WriteInteger(pSecao, QStringLiteral("ALINHAMENTO") + sufixo, pDados.Fields(4)->AsInteger());
        ini.WriteString(pSecao, QStringLiteral("VISIVEL") + sufixo, QStringLiteral("S"));
        ++n;
    }
    ini.UpdateFile();
    TPN_Mensagem::Aviso(QStringLiteral("Salvo com sucesso!\r") + kReiniciar);
}

void Restaurar(const QString &pSecao)
{
    TIniFile ini = AbrirLayouts();
    ini.EraseSection(pSecao);
    ini.UpdateFile();
    TPN_Mensagem::Aviso(QStringLiteral("As configurações originais foram restaurada!\r") + kReiniciar);
}

} // namespace

void T_DBGridConfig::SetPastaExecutavel(const QString &pPasta)
{
    PastaExecutavelFixa() = pPasta;
}

bool T_DBGridConfig::PermiteConfigurar()
{
    return ParametroConfiguraGrid() != TConfiguraGrid::TNaoConfiguraGrid;
}

QString T_DBGridConfig::GraphicsSchemaspath()
{
    QString pasta = PastaBase() + QStringLiteral("/GraphicsSchemas");
    if (ParametroConfiguraGrid() == TConfiguraGrid::TPorUsuarioConfiguraGrid)
        pasta += QLatin1Char('/') + QString::number(TDadosGerais::getInstance().UsuarioAtual().ID);
    QDir().mkpath(pasta);
    return pasta + QLatin1Char('/') + kArquivo;
}

QString T_DBGridConfig::LocalizarPath()
{
    return PastaBase() + QLatin1Char('/') + kArquivo;
}

QString T_DBGridConfig::NomeSecaoLocalizar(const TPNGrid *pGrid)
{
    const QObject *dono = ComponentOwnerObject(pGrid);
    return (dono ? QString::fromLatin1(dono->metaObject()->className()) : QString()) + pGrid->objectName();
}

QString T_DBGridConfig::NomeSecao(const TPNGrid *pGrid)
{
    const QObject *dono = ComponentOwnerObject(pGrid);
    if (!dono)
        return pGrid->objectName();
    const QString classe = QString::fromLatin1(dono->metaObject()->className());
    QString identificador;
    if (classe == QLatin1String("TfCns_Generica")) {
        if (const auto *janela = qobject_cast<const QWidget *>(dono))
            identificador = janela->toolTip();
    } else if (classe == QLatin1String("TConsultaGenerica")) {
        identificador = dono->property("FieldResult").toString();
    } else {
        return classe + pGrid->objectName();
    }
    return classe + identificador + TPN_Versao::GetCurrentVersionInformation().InternalName
        + pGrid->objectName();
}

TDataSet *T_DBGridConfig::DataSetDaGrid(const TPNGrid *pGrid)
{
    if (const TPNGridDataLink *link = TPNGridDataLink::De(pGrid))
        return link->DataSource() ? link->DataSource()->DataSet() : nullptr;
    if (const auto *dados = qobject_cast<const TDataSetModel *>(pGrid->model()))
        return dados->DataSet();
    return nullptr;
}

QList<T_DBGridConfig::TColuna> T_DBGridConfig::Colunas(const TPNGrid *pGrid)
{
    QList<TColuna> colunas;
    const QAbstractItemModel *modelo = pGrid->model();
    if (!modelo)
        return colunas;
    QStringList listadas;
    if (const TPNGridDataLink *link = TPNGridDataLink::De(pGrid)) {
        for (const TPNGridColuna &coluna : link->Colunas())
            listadas << coluna.FieldName.trimmed();
        if (listadas.isEmpty())
            for (const QString &campo : link->Campos())
                listadas << campo.trimmed();
    }
    const QHeaderView *titulos = pGrid->horizontalHeader();
    for (int visual = 0; visual < titulos->count(); ++visual) {
        const int logica = titulos->logicalIndex(visual);
        TField *campo = CampoDoModelo(modelo, logica);
        const QString nome = campo ? campo->FieldName() : QString();
        if (!listadas.isEmpty() && !listadas.contains(nome, Qt::CaseInsensitive))
            continue;
        const bool oculta = pGrid->isColumnHidden(logica);
        colunas.append(TColuna { nome, modelo->headerData(logica, Qt::Horizontal, Qt::DisplayRole).toString(),
            oculta ? titulos->defaultSectionSize() : pGrid->columnWidth(logica),
            AlinhamentoDoTitulo(modelo->headerData(logica, Qt::Horizontal, Qt::TextAlignmentRole)), !oculta,
            campo });
    }
    return colunas;
}

TPNGrid *T_DBGridConfig::GridDoSender(QObject *Sender)
{
    if (auto *link = qobject_cast<T_ButtonGridLink *>(Sender))
        return link->Grid();
    if (qobject_cast<QAction *>(Sender))
        return qobject_cast<TPNGrid *>(Sender->parent());
    return nullptr;
}

QString T_DBGridConfig::NomeAlinhamento(int pAlinhamento)
{
    switch (pAlinhamento) {
    case 0:
        return QStringLiteral("Esquerda");
    case 1:
        return QStringLiteral("Direita");
    case 2:
        return QStringLiteral("Centro");
    default:
        return QString::number(pAlinhamento);
    }
}

int T_DBGridConfig::AlinhamentoDoNome(const QString &pNome)
{
    const QString nome = pNome.trimmed();
    for (int i = 0; i <= 2; ++i)
        if (nome.compare(NomeAlinhamento(i), Qt::CaseInsensitive) == 0 || nome == QString::number(i))
            return i;
    return -1;
}

bool T_DBGridConfig::CarregaConfigGrid(TPNGrid *pGrid)
{
    const QString secao = NomeSecao(pGrid);
    const TIniFile ini = AbrirLayouts();
    if (ini.ReadString(secao, QStringLiteral("CONFIG"), QStringLiteral("N")) != QLatin1String("S"))
        return false;
    TPNGridDataLink *link = TPNGridDataLink::De(pGrid);
    // A grid that shows a model of its own has no columns to lay out.
    if (!link && pGrid->model())
        return false;
    QList<TPNGridColuna> colunas;
    for (int n = 0;; ++n) {
        const QString sufixo = QString::number(n);
        colunas.append(TPNGridColuna { ini.ReadString(secao, QStringLiteral("CAMPO") + sufixo, QString()),
            ini.ReadString(secao, QStringLiteral("TITULO") + sufixo, QString()),
            ini.ReadInteger(secao, QStringLiteral("LARGURA") + sufixo, 75),
            ini.ReadInteger(secao, QStringLiteral("ALINHAMENTO") + sufixo, 2), -1, true });
        if (ini.ReadString(secao, QStringLiteral("CAMPO%1").arg(n + 1), QString()).isEmpty())
            break;
    }
    if (!link)
        link = TPNGridDataLink::Ligar(pGrid, nullptr, {});
    link->DefinirColunas(colunas);
    return true;
}

TPNForm *T_DBGridConfig::CriarEditor(TPNGrid *pGrid)
{
    auto editor = std::make_unique<TPNForm>(pGrid);
    editor->setObjectName(QStringLiteral("fConfiguraGrid"));
    editor->setWindowFlag(Qt::Window);
    editor->SetCaption(QStringLiteral("Configurações de Tabela "));
    editor->resize(730, 450);
    editor->SetPosition(TPosition::poScreenCenter);
    editor->SetKeyPreview(true);
    editor->OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
    auto *dados = editor->Criar<TAbsMemDataSet>(kNomeDados);
    CriarCamposEditor(*dados);
    const QList<TColuna> colunas = Colunas(pGrid);
    PreencherColunasDaGrid(*dados, colunas);
    PreencherCamposSemColuna(*dados, DataSetDaGrid(pGrid));
    AplicarLayoutGuardado(*dados, NomeSecao(pGrid));
    Renumerar(*dados);
    dados->FieldByName(QStringLiteral("CAMPO")).SetReadOnly(true);

    auto *layout = new QVBoxLayout(editor.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto *fonte = editor->Criar<TAbsDtSrc>(QStringLiteral("DtsConfigGrid"));
    fonte->SetDataSet(dados);
    auto *grade = editor->Criar<TPNGrid>(kNomeGrade);
    grade->SetTag(1);
    LigarGradeEditor(grade, fonte);
    layout->addWidget(grade);
    CriarPainelBotoes(editor.get(), layout);
    TPN_Interface::SetupInterface(editor.get());
    dados->First();
    return editor.release();
}

void T_DBGridConfig::MenuItemConfiguraDBGridClick(QObject *Sender)
{
    TPNGrid *grade = GridDoSender(Sender);
    if (!grade)
        return;
    std::unique_ptr<TPNForm> editor(CriarEditor(grade));
    TPN_Mensagem::ExibirModal(*editor);
    auto *dados = qobject_cast<TAbsMemDataSet *>(editor->FindComponent(kNomeDados));
    if (editor->ModalResult() == mrOk)
        Salvar(*dados, NomeSecao(grade));
    else if (editor->ModalResult() == kRestaurar)
        Restaurar(NomeSecao(grade));
}

void T_DBGridConfig::btnFechaComModalResultClick(QObject *Sender)
{
    TPNForm *editor = FormOf(qobject_cast<QWidget *>(Sender));
    if (!editor)
        return;
    const TModalResult resultado = Sender->property(kResultado.toLatin1().constData()).toInt();
    // Cancelling writes nothing, so it never depends on the rows.
    if (resultado != mrCancel) {
        auto *dados = qobject_cast<TAbsMemDataSet *>(editor->FindComponent(kNomeDados));
        bool algumaVisivel = false;
        try {
            dados->CheckBrowseMode();
            for (int linha = 0; linha < dados->RecordCount() && !algumaVisivel; ++linha)
                algumaVisivel = dados->ValueAt(linha, 5).AsString() == QLatin1String("S");
        } catch (const std::exception &e) {
            throw TExceptionValidacao(QStringLiteral("Locate Error: ") + MensagemDaCausa(e));
        }
        if (!algumaVisivel)
            throw TExceptionValidacao(
                QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
    }
    editor->SetModalResult(resultado);
}

void T_DBGridConfig::MenuItemExportaDBGridClick(QObject *Sender)
{
    if (TPNGrid *grade = GridDoSender(Sender))
        TOtr_ExportarDadosClass::ExportarDados(grade);
}

void T_DBGridConfig::LocalizarDBGridClick(QObject *Sender)
{
    if (!qobject_cast<QAction *>(Sender))
        return;
    TPNGrid *grade = qobject_cast<TPNGrid *>(Sender->parent());
    if (!grade)
        return;
    uT_LinkSearchGrid::T_LinkSearchGridDB link(grade);
    link.FColunaSelecionada = true;
    link.Click();
}

void T_DBGridConfig::GridCopy(QObject *Sender)
{
    TPNGrid *grade = GridDoSender(Sender);
    const TDataSet *dados = grade ? DataSetDaGrid(grade) : nullptr;
    if (!dados || dados->IsEmpty())
        return;
    QStringList titulos;
    QStringList valores;
    for (const TColuna &coluna : Colunas(grade)) {
        titulos << coluna.Titulo;
        valores << (coluna.Campo ? coluna.Campo->Text() : QString());
    }
    QApplication::clipboard()->setText(
        titulos.join(QLatin1Char('\t')) + QStringLiteral("\r\n") + valores.join(QLatin1Char('\t')));
}
