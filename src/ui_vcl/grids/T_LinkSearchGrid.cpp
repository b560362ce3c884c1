#include "ui_vcl/grids/T_LinkSearchGrid.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TPN_Numeric.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QRegularExpression>

namespace {

constexpr quint16 kTeclaF8 = 119;
const QString kNaoMapeado = QStringLiteral("Tipo do campo não mapeado!");
const QString kDataInvalida = QStringLiteral("Data Inválida!");
const QString kNaoEncontrado = QStringLiteral("Resultado não encontrado");
const QStringList kModos = { QStringLiteral("Contendo:"), QStringLiteral("Igual a:"),
    QStringLiteral("Começando por:"), QStringLiteral("Terminando por:") };

// The row under the cursor against the typed value; integer and date columns are found by
// locate only.
bool LinhaConfere(const TDataSet &pDados, const TResultLoc &pResultado, bool pSemPontos)
{
    const TField *campo = pDados.FindField(pResultado.Campo);
    if (!campo || pResultado.Texto.isEmpty())
        return false;
    if (T_LocalizarUtils::IsStringField(pResultado.Tipo)) {
        const QString texto = campo->DisplayText().toUpper();
        const QString valor = pResultado.Texto.toUpper();
        switch (pResultado.Modo) {
        case TStringFiltro::Contem:
            return texto.contains(valor);
        case TStringFiltro::IgualA:
            return texto == valor;
        case TStringFiltro::IniciaCom:
            return texto.startsWith(valor);
        case TStringFiltro::TerminaCom:
            return texto.endsWith(valor);
        }
    }
    if (T_LocalizarUtils::IsDecimalField(pResultado.Tipo))
        return campo->Text() == pResultado.Texto || campo->DisplayText() == pResultado.Texto
            || (pSemPontos && campo->Text() == QString(pResultado.Texto).remove(QLatin1Char('.')));
    return false;
}

// Equal-to and starts-with go through the dataset's locate, except for decimal columns and
// for integer columns whose text is not a plain number.
bool UsaLocate(const TDataSet &pDados, const TResultLoc &pResultado)
{
    if (pResultado.Modo != TStringFiltro::IgualA && pResultado.Modo != TStringFiltro::IniciaCom)
        return false;
    if (T_LocalizarUtils::IsDecimalField(pResultado.Tipo))
        return false;
    const TField *campo = pDados.FindField(pResultado.Campo);
    if (!campo)
        return false;
    if (!T_LocalizarUtils::IsIntegerField(campo->DataType()))
        return true;
    return !campo->OnGetText && TPN_Numeric::IsInteger(campo->DisplayText());
}

void Localizar(TDataSet &pDados, const TResultLoc &pResultado)
{
    TLocateOptions opcoes { TLocateOption::loCaseInsensitive };
    if (pResultado.Modo == TStringFiltro::IniciaCom)
        opcoes |= TLocateOption::loPartialKey;
    const Variant valor = T_LocalizarUtils::IsDateField(pResultado.Tipo)
        ? Variant::DateTime(Rtl::StrToDateTime(pResultado.Texto))
        : Variant(pResultado.Texto);
    pDados.Locate(pResultado.Campo, valor, opcoes);
}

// From the row under the cursor to the last; true when one matched (the cursor stays on it).
bool Percorrer(TDataSet &pDados, const TResultLoc &pResultado, bool pSemPontos)
{
    for (; !pDados.Eof(); pDados.Next())
        if (LinhaConfere(pDados, pResultado, pSemPontos))
            return true;
    return false;
}

// Keeps the grid quiet while the cursor runs over the rows.
class TSemAtualizar {
public:
    explicit TSemAtualizar(TDataSet &pDados)
        : FDados(pDados)
    {
        FDados.DisableControls();
    }
    ~TSemAtualizar() { FDados.EnableControls(); }

private:
    TDataSet &FDados;
};

void ParaMarca(TDataSet &pDados, const TBookmark &pMarca)
{
    if (pDados.BookmarkValid(pMarca))
        pDados.GotoBookmark(pMarca);
}

TStringFiltro ModoGuardado(int pValor)
{
    // Anything but the four ordinals (a file edited by hand) opens on "Contendo:".
    return pValor >= 0 && pValor <= 3 ? TStringFiltro(pValor) : TStringFiltro::Contem;
}

} // namespace

// ---- field classes --------------------------------------------------------------------------

bool T_LocalizarUtils::IsStringField(TFieldType pTipo)
{
    return pTipo == ftString || pTipo == ftMemo || pTipo == ftWideString || pTipo == ftWideMemo;
}

bool T_LocalizarUtils::IsIntegerField(TFieldType pTipo)
{
    return pTipo == ftSmallint || pTipo == ftInteger || pTipo == ftAutoInc || pTipo == ftLargeint
        || pTipo == ftLongWord || pTipo == ftShortint;
}

bool T_LocalizarUtils::IsDecimalField(TFieldType pTipo)
{
    return pTipo == ftFloat || pTipo == ftCurrency || pTipo == ftBCD || pTipo == ftFMTBcd
        || pTipo == ftExtended || pTipo == ftSingle;
}

bool T_LocalizarUtils::IsDateField(TFieldType pTipo)
{
    return pTipo == ftDate || pTipo == ftTime || pTipo == ftDateTime || pTipo == ftTimeStamp;
}

QString T_LocalizarUtils::GetDateMask(const TField &pField)
{
    if (!pField.EditMask().isEmpty())
        return pField.EditMask();
    switch (pField.DataType()) {
    case ftDateTime:
        return QStringLiteral("99/99/9999 99:99:99");
    case ftDate:
        return QStringLiteral("99/99/9999");
    case ftTime:
        return QStringLiteral("!90:00");
    default:
        return QString();
    }
}

// ---- dialog ---------------------------------------------------------------------------------

TfCns_Localizar::TfCns_Localizar(QWidget *AOwner, const QList<TFieldInfo> &pCampos, int pUltimo,
    const QString &pSetaColuna, TStringFiltro pSetaFiltro, bool pConsultaPaginada)
    : TModal(AOwner)
    , FCampos(pCampos)
    , FAtual(pUltimo)
    , FSetaColuna(pSetaColuna)
    , FSetaFiltro(pSetaFiltro)
    , FConsultaPaginada(pConsultaPaginada)
{
    setObjectName(QStringLiteral("fCns_Localizar"));
    SetCaption(QStringLiteral("Localizar"));
    resize(746, 67);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    CriarControles();
    TPN_Interface::SetupInterface(this);
    for (const TFieldInfo &campo : std::as_const(FCampos))
        CmbBox_FiltrarPor->addItem(campo.Caption);
    CmbBox_FiltrarPor->setCurrentIndex(FCampos.isEmpty() ? -1 : 0);
    if (!FSetaColuna.isEmpty())
        for (int i = 0; i < CmbBox_FiltrarPor->count(); ++i)
            if (CmbBox_FiltrarPor->itemText(i) == FSetaColuna)
                CmbBox_FiltrarPor->setCurrentIndex(i);
    CmbBox_TextTipo->addItems(kModos);
    CmbBox_TextTipo->setCurrentIndex(int(FSetaFiltro));
    connect(CmbBox_FiltrarPor, &QComboBox::activated, this, [this] {
        try {
            CmbBox_FiltrarPorChange();
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(CmbBox_FiltrarPor, e);
        }
    });
}

void TfCns_Localizar::CriarControles()
{
    auto *grade = new QGridLayout(this);
    auto rotulo = [this](const QString &pNome, const QString &pTexto) {
        auto *label = Criar<TPNLabel>(pNome);
        label->setText(pTexto);
        return label;
    };
    Lbl_Campo = rotulo(QStringLiteral("Lbl_Campo"), QStringLiteral("Campo:"));
    CmbBox_FiltrarPor = Criar<TPNComboBox>(QStringLiteral("CmbBox_FiltrarPor"));
    Lbl_TextTipoFiltro = rotulo(QStringLiteral("Lbl_TextTipoFiltro"), QStringLiteral("Tipo de Pesquisa:"));
    CmbBox_TextTipo = Criar<TPNComboBox>(QStringLiteral("CmbBox_TextTipo"));
    Lbl_ValorCampo = rotulo(QStringLiteral("Lbl_ValorCampo"), QStringLiteral("Valor:"));
    Ed_TextValorCampo = Criar<TPNEdit>(QStringLiteral("Ed_TextValorCampo"));
    MaiusculasAoDigitar(*Ed_TextValorCampo);
    NumEd_IntValorCampo = Criar<TPNNumericEdit>(QStringLiteral("NumEd_IntValorCampo"));
    NumEd_IntValorCampo->OnKeyPress = [this](QObject *Sender, QChar &Key) {
        const TFieldInfo *campo = CampoAtual();
        if (campo && T_LocalizarUtils::IsIntegerField(campo->DataType))
            TPN_Interface::KeyPressNumeric(Sender, Key);
        else if (Key != QLatin1Char('.'))
            TPN_Interface::KeyPressFloat(Sender, Key);
    };
    MskEd_FiltroComMascara = Criar<TPNMaskEdit>(QStringLiteral("MskEd_FiltroComMascara"));
    MskEd_FiltroComMascara->OnExit = [this](QObject *) { MskEd_FiltroComMascaraExit(); };
    Btn_Localizar = Criar<TPNButton>(QStringLiteral("Btn_Localizar"));
    Btn_Localizar->setText(QStringLiteral("Localizar"));
    Btn_Proximo = Criar<TPNButton>(QStringLiteral("Btn_Proximo"));
    const TPNGlifo seta = TPNIcones::Glifo(TPNIcone::SetaDireita);
    Btn_Proximo->setFont(QFont(seta.Familia));
    Btn_Proximo->setText(QString(seta.Codigo));
    Btn_Proximo->setToolTip(QStringLiteral("Localizar Próximo [F8]"));
    Lbl_AvisoPaginacao = rotulo(QStringLiteral("Lbl_AvisoPaginacao"), QString());
    QFont negrito = Lbl_AvisoPaginacao->font();
    negrito.setBold(true);
    Lbl_AvisoPaginacao->setFont(negrito);
    Lbl_AvisoPaginacao->setStyleSheet(QStringLiteral("color: grey;"));
    Lbl_AvisoPaginacao->setVisible(false);

    grade->addWidget(Lbl_Campo, 0, 0);
    grade->addWidget(CmbBox_FiltrarPor, 1, 0);
    grade->addWidget(Lbl_TextTipoFiltro, 0, 1);
    grade->addWidget(CmbBox_TextTipo, 1, 1);
    grade->addWidget(Lbl_ValorCampo, 0, 2);
    grade->addWidget(Ed_TextValorCampo, 1, 2);
    grade->addWidget(NumEd_IntValorCampo, 1, 2);
    grade->addWidget(MskEd_FiltroComMascara, 1, 2);
    grade->addWidget(Btn_Localizar, 1, 3);
    grade->addWidget(Btn_Proximo, 1, 4);
    grade->addWidget(Lbl_AvisoPaginacao, 2, 0, 1, 5);
    for (TPNButton *botao : { Btn_Localizar, Btn_Proximo })
        connect(botao, &QPushButton::clicked, this, [this, botao] {
            try {
                botao == Btn_Localizar ? Btn_LocalizarClick() : Btn_ProximoClick();
            } catch (const std::exception &e) {
                TPN_Interface::ExceptionShow(botao, e);
            }
        });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TeclaPressionada(Sender, Key, Shift);
    };
}

void TfCns_Localizar::TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        Btn_LocalizarClick();
    } else if (Key == kTeclaF8) {
        Key = 0;
        Btn_ProximoClick();
    } else {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    }
}

void TfCns_Localizar::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    Lbl_AvisoPaginacao->setText(
        QStringLiteral("Dica: a busca utiliza os registros já carregados. Ao navegar pela lista, novos "
                       "registros ficam disponíveis para pesquisa."));
    Lbl_AvisoPaginacao->setVisible(FConsultaPaginada);
    Ed_TextValorCampo->clear();
    NumEd_IntValorCampo->clear();
    MskEd_FiltroComMascara->clear();
    CmbBox_FiltrarPorChange();
}

const TFieldInfo *TfCns_Localizar::CampoAtual() const
{
    return FAtual >= 0 && FAtual < FCampos.size() ? &FCampos[FAtual] : nullptr;
}

void TfCns_Localizar::CmbBox_FiltrarPorChange()
{
    const QString titulo = CmbBox_FiltrarPor->currentText();
    for (qsizetype i = 0; i < FCampos.size(); ++i)
        if (FCampos[i].Caption == titulo) {
            FAtual = int(i);
            break;
        }
    const TFieldInfo *campo = CampoAtual();
    const TFieldType tipo = campo ? campo->DataType : ftUnknown;
    const bool numero = T_LocalizarUtils::IsIntegerField(tipo) || T_LocalizarUtils::IsDecimalField(tipo);
    const bool texto = T_LocalizarUtils::IsStringField(tipo);
    const bool data = T_LocalizarUtils::IsDateField(tipo);
    if (!numero && !texto && !data)
        throw TExceptionErroInterno(kNaoMapeado);
    NumEd_IntValorCampo->setVisible(numero);
    Ed_TextValorCampo->setVisible(texto);
    CmbBox_TextTipo->setVisible(texto);
    Lbl_ValorCampo->setVisible(texto);
    MskEd_FiltroComMascara->setVisible(data);
    Lbl_TextTipoFiltro->setText(texto ? QStringLiteral("Tipo de Pesquisa:") : QStringLiteral("Valor:"));
    if (data) {
        MskEd_FiltroComMascara->SetEditMask(campo->Mascara);
        MskEd_FiltroComMascara->setInputMask(MascaraQt(campo->Mascara));
    }
    TPN_Interface::SetFocus(numero ? static_cast<QWidget *>(NumEd_IntValorCampo)
            : texto                ? static_cast<QWidget *>(Ed_TextValorCampo)
                                   : static_cast<QWidget *>(MskEd_FiltroComMascara));
}

void TfCns_Localizar::MskEd_FiltroComMascaraExit()
{
    const QString texto = MskEd_FiltroComMascara->text();
    const QString digitos = QString(texto).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty() || texto.indexOf(QLatin1Char('/'), 1) < 0)
        return;
    if (texto.indexOf(QLatin1Char(':'), 1) >= 0) {
        TPN_Interface::ExitDateTimeValid(MskEd_FiltroComMascara);
    } else if (digitos.size() == 6) {
        TDateTime valor;
        if (!Rtl::TryStrToDateTime(texto, valor))
            throw TExceptionValidacao(kDataInvalida);
    } else {
        TPN_Interface::ExitDateValid(MskEd_FiltroComMascara);
    }
}

TResultLoc TfCns_Localizar::MontarResultado()
{
    const TFieldInfo *campo = CampoAtual();
    const TFieldType tipo = campo ? campo->DataType : ftUnknown;
    TResultLoc resultado;
    if (T_LocalizarUtils::IsIntegerField(tipo) || T_LocalizarUtils::IsDecimalField(tipo)) {
        resultado.Texto = NumEd_IntValorCampo->text();
    } else if (T_LocalizarUtils::IsStringField(tipo)) {
        resultado.Texto = Ed_TextValorCampo->text();
    } else if (T_LocalizarUtils::IsDateField(tipo)) {
        resultado.Texto = MskEd_FiltroComMascara->text();
        TDateTime valor;
        if (!Rtl::TryStrToDateTime(resultado.Texto, valor))
            throw TExceptionValidacao(kDataInvalida);
    } else {
        throw TExceptionErroInterno(kNaoMapeado);
    }
    resultado.Campo = campo->FieldName;
    resultado.Modo = CmbBox_TextTipo->isVisibleTo(this)
        ? TStringFiltro(std::max(0, CmbBox_TextTipo->currentIndex()))
        : TStringFiltro::IgualA;
    resultado.Tipo = tipo;
    FResultado = resultado;
    return resultado;
}

void TfCns_Localizar::Btn_LocalizarClick()
{
    MontarResultado();
    SetModalResult(mrOk);
}

void TfCns_Localizar::Btn_ProximoClick()
{
    const TResultLoc resultado = MontarResultado();
    if (FOnProximo)
        FOnProximo(this, resultado);
}

// ---- the find action ------------------------------------------------------------------------

namespace uT_LinkSearchGrid {

T_LinkSearchGridDB::T_LinkSearchGridDB(TPNGrid *pGrid, bool pTipoBotao)
    : FContentGrid(pGrid)
    , FTipoBotao(pTipoBotao)
{
}

QList<TFieldInfo> T_LinkSearchGridDB::Campos() const
{
    QList<TFieldInfo> campos;
    for (const T_DBGridConfig::TColuna &coluna : T_DBGridConfig::Colunas(FContentGrid)) {
        TFieldInfo info { coluna.FieldName, coluna.Titulo, ftString, QString() };
        if (const TField *campo = coluna.Campo) {
            info.DataType = campo->DataType();
            if (T_LocalizarUtils::IsIntegerField(info.DataType) && campo->OnGetText
                && !TPN_Numeric::IsInteger(campo->DisplayText()))
                info.DataType = ftString;
            if (T_LocalizarUtils::IsDateField(info.DataType))
                info.Mascara = T_LocalizarUtils::GetDateMask(*campo);
        }
        campos << info;
    }
    return campos;
}

bool T_LinkSearchGridDB::ConsultaPaginada() const
{
    const TDataSet *dados = T_DBGridConfig::DataSetDaGrid(FContentGrid);
    return !FTipoBotao && dados
        && (qobject_cast<const TAbsDataSetPaginado *>(dados)
            || qobject_cast<TBasePesquisaPaginada *>(dados->parent()));
}

void T_LinkSearchGridDB::GravarEscolha(const TResultLoc &pResultado) const
{
    TIniFile ini(T_DBGridConfig::LocalizarPath());
    ini.SetFormatoWindowsNovoArquivo();
    const QString secao = T_DBGridConfig::NomeSecaoLocalizar(FContentGrid);
    ini.WriteString(secao, QStringLiteral("LOCALIZAR_CAMPO"), pResultado.Campo);
    ini.WriteInteger(secao, QStringLiteral("LOCALIZAR_MODO"), int(pResultado.Modo));
    ini.UpdateFile();
}

void T_LinkSearchGridDB::Click()
{
    if (!FContentGrid || !FContentGrid->isEnabled())
        return;
    const TDataSet *dados = T_DBGridConfig::DataSetDaGrid(FContentGrid);
    if (!dados || dados->IsEmpty()) {
        TPN_Mensagem::Toast(QStringLiteral("A grid não possui registros!"));
        return;
    }
    const QList<TFieldInfo> campos = Campos();
    const TIniFile ini(T_DBGridConfig::LocalizarPath());
    const QString secao = T_DBGridConfig::NomeSecaoLocalizar(FContentGrid);
    QString setaColuna;
    TStringFiltro modo = TStringFiltro::Contem;
    if (ini.ValueExists(secao, QStringLiteral("LOCALIZAR_CAMPO"))) {
        FColunaSelecionada = true;
        setaColuna = ini.ReadString(secao, QStringLiteral("LOCALIZAR_CAMPO"), QString());
        for (const TFieldInfo &campo : campos)
            if (campo.FieldName.compare(setaColuna, Qt::CaseInsensitive) == 0) {
                setaColuna = campo.Caption;
                break;
            }
        modo = ModoGuardado(ini.ReadInteger(secao, QStringLiteral("LOCALIZAR_MODO"), 0));
    } else if (FColunaSelecionada) {
        const int coluna = FContentGrid->currentIndex().column();
        if (coluna >= 0 && FContentGrid->model())
            setaColuna
                = FContentGrid->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    TfCns_Localizar dialogo(FormOf(FContentGrid), campos, 0, FColunaSelecionada ? setaColuna : QString(),
        modo, ConsultaPaginada());
    dialogo.FOnProximo
        = [this](TfCns_Localizar *, const TResultLoc &pResultado) { LocalizarProximo(pResultado); };
    TPN_Mensagem::ExibirModal(dialogo);
    if (dialogo.ModalResult() != mrOk)
        return;
    PrimeiraBusca(dialogo.Resultado());
    try {
        GravarEscolha(dialogo.Resultado());
    } catch (const std::exception &) {
        // The remembered choice is a convenience: a program folder that cannot be written
        // must not turn a successful search into an error.
    }
}

void T_LinkSearchGridDB::PrimeiraBusca(const TResultLoc &pResultado)
{
    if (FTipoBotao) {
        PrimeiraBuscaBotao(pResultado);
        return;
    }
    TDataSet *dados = T_DBGridConfig::DataSetDaGrid(FContentGrid);
    if (!dados)
        return;
    const TBookmark marca = dados->GetBookmark();
    TSemAtualizar quieto(*dados);
    if (UsaLocate(*dados, pResultado)) {
        Localizar(*dados, pResultado);
        return;
    }
    dados->First();
    if (!Percorrer(*dados, pResultado, true))
        ParaMarca(*dados, marca);
}

void T_LinkSearchGridDB::PrimeiraBuscaBotao(const TResultLoc &pResultado)
{
    TDataSet *dados = T_DBGridConfig::DataSetDaGrid(FContentGrid);
    if (!dados)
        return;
    FTemBusca = true;
    if (UsaLocate(*dados, pResultado)) {
        Localizar(*dados, pResultado);
        return;
    }
    dados->First();
    if (!Percorrer(*dados, pResultado, false)) {
        TPN_Mensagem::Toast(kNaoEncontrado);
        dados->First();
    }
}

void T_LinkSearchGridDB::LocalizarProximo(const TResultLoc &pResultado)
{
    if (!FTemBusca) {
        PrimeiraBuscaBotao(pResultado);
        return;
    }
    TDataSet *dados = T_DBGridConfig::DataSetDaGrid(FContentGrid);
    if (!dados)
        return;
    const TBookmark marca = dados->GetBookmark();
    TSemAtualizar quieto(*dados);
    dados->Next();
    if (!dados->Eof() && Percorrer(*dados, pResultado, false))
        return;
    TPN_Mensagem::Toast(kNaoEncontrado);
    ParaMarca(*dados, marca);
}

} // namespace uT_LinkSearchGrid
