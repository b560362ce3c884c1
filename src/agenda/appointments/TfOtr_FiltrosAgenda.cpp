#include "agenda/appointments/TfOtr_FiltrosAgenda.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;
const QString kFormatoData = u"dd/mm/yyyy"_s;

// A column of the row pChave, with the lookup's own condition; empty when none answers.
QString Ler(int pChave, const QString &pTabela, const QString &pCampo, const QString &pCondicao = QString())
{
    const Variant valor = TBaseDadosPadrao::BD()->GetLookup(pChave, u"ID"_s, pTabela, pCampo, pCondicao);
    return valor.IsNull() ? QString() : valor.AsString();
}

QString ComPrefixo(const QString &pPrefixo, const QString &pValor)
{
    return pValor.isEmpty() ? QString() : pPrefixo + pValor;
}

int ChaveEscolhida(const Variant &pValor)
{
    return pValor.IsNull() || pValor.IsEmpty() ? 0 : pValor.AsInteger();
}

// The typed date, or the platform's conversion error for a text that is no date.
TDateTime LerData(const TPNMaskEdit &pEdit)
{
    const QDate data = QDate::fromString(pEdit.text().trimmed(), u"dd/MM/yyyy"_s);
    if (!data.isValid())
        throw EConvertError(u"'%1' is not a valid date"_s.arg(pEdit.text()));
    return Rtl::FromQDate(data);
}

} // namespace

TfOtr_FiltrosAgenda::TfOtr_FiltrosAgenda(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fOtr_FiltrosAgenda"_s);
    SetCaption(u"Preencha os filtros"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    FWhere.clear();
    CriarControles();
    LigarCamposId();

    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        ExecutarProtegido(this, [&] { FormKeyDown(Key); });
    };
    Btn_Pesquisar->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { Btn_PesquisarClick(); }); };
    RzButton1->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { RzButton1Click(); }); };
}

TPNButtonEdit *TfOtr_FiltrosAgenda::CriarCampoId(
    const QString &pNome, const QString &pRotulo, TPNLabel *&pDescricao)
{
    auto *edit = Criar<TPNButtonEdit>(u"BtnEd_"_s + pNome);
    edit->setAccessibleName(pRotulo);
    edit->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    pDescricao = Criar<TPNLabel>(u"Lbl_"_s + pNome);
    return edit;
}

void TfOtr_FiltrosAgenda::CriarControles()
{
    BtnEd_Cliente = CriarCampoId(u"Cliente"_s, u"Cliente"_s, Lbl_Cliente);
    BtnEd_Categoria = CriarCampoId(u"Categoria"_s, u"Categoria"_s, Lbl_Categoria);
    Ed_Contato = Criar<TPNEdit>(u"Ed_Contato"_s);
    BtnEd_Funcionario = CriarCampoId(u"Funcionario"_s, u"Funcionario"_s, Lbl_Funcionario);
    MkEd_DataIni = Criar<TPNMaskEdit>(u"MkEd_DataIni"_s);
    MkEd_DataFim = Criar<TPNMaskEdit>(u"MkEd_DataFim"_s);
    MkEd_DataIni->AplicarMascara(kMascaraData);
    MkEd_DataFim->AplicarMascara(kMascaraData);
    BtnEd_Pedido = CriarCampoId(u"Pedido"_s, u"Pedido"_s, Lbl_Pedido);
    BtnEd_Nota = CriarCampoId(u"Nota"_s, u"Nota"_s, Lbl_Nota);
    BtnEd_Conta = CriarCampoId(u"Conta"_s, u"Conta"_s, Lbl_Conta);
    Ed_Assunto = Criar<TPNEdit>(u"Ed_Assunto"_s);
    Ed_Mensagem = Criar<TPNEdit>(u"Ed_Mensagem"_s);
    Btn_Pesquisar = Criar<TPNButton>(u"Btn_Pesquisar"_s);
    Btn_Pesquisar->setText(u"Pesquisar"_s);
    RzButton1 = Criar<TPNButton>(u"RzButton1"_s);
    RzButton1->setText(u"Limpar Pesquisa"_s);

    auto *grade = new QGridLayout;
    int linha = 0;
    const auto adicionar = [&](const QString &pTitulo, QWidget *pControle, QWidget *pAoLado) {
        auto *titulo = Criar<TPNLabel>(u"Lbl_Titulo"_s + QString::number(linha));
        titulo->setText(pTitulo);
        titulo->setBuddy(pControle);
        grade->addWidget(titulo, linha, 0);
        grade->addWidget(pControle, linha, 1);
        if (pAoLado)
            grade->addWidget(pAoLado, linha, 2);
        ++linha;
    };
    adicionar(u"Cliente"_s, BtnEd_Cliente, Lbl_Cliente);
    adicionar(u"Categoria"_s, BtnEd_Categoria, Lbl_Categoria);
    adicionar(u"Local/Contato"_s, Ed_Contato, nullptr);
    adicionar(u"Funcionario"_s, BtnEd_Funcionario, Lbl_Funcionario);
    auto *periodo = new QWidget(this);
    auto *linhaPeriodo = new QHBoxLayout(periodo);
    linhaPeriodo->setContentsMargins(0, 0, 0, 0);
    auto *ate = Criar<TPNLabel>(u"Lbl_A"_s, periodo);
    ate->setText(u"a"_s);
    linhaPeriodo->addWidget(MkEd_DataIni);
    linhaPeriodo->addWidget(ate);
    linhaPeriodo->addWidget(MkEd_DataFim);
    adicionar(u"Período"_s, periodo, nullptr);
    adicionar(u"Pedido"_s, BtnEd_Pedido, Lbl_Pedido);
    adicionar(u"Nota"_s, BtnEd_Nota, Lbl_Nota);
    adicionar(u"Conta"_s, BtnEd_Conta, Lbl_Conta);
    adicionar(u"Assunto"_s, Ed_Assunto, nullptr);
    adicionar(u"Mensagem"_s, Ed_Mensagem, nullptr);
    grade->setColumnStretch(2, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(RzButton1);
    botoes->addWidget(Btn_Pesquisar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    resize(560, 380);
}

void TfOtr_FiltrosAgenda::LigarCamposId()
{
    FCamposId = {
        { BtnEd_Cliente, Lbl_Cliente,
            [](int pChave) { return Ler(pChave, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S'"_s); },
            [] { return TPN_Consulta::Cliente(QString()); } },
        { BtnEd_Categoria, Lbl_Categoria,
            [](int pChave) { return Ler(pChave, u"AGENDA_CATEGORIA"_s, u"DESCRICAO"_s); },
            [] { return TPN_Consulta::AgendaCategoria(QString(), true); } },
        { BtnEd_Funcionario, Lbl_Funcionario,
            [](int pChave) { return Ler(pChave, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_FUNCIONARIO = 'S'"_s); },
            [] { return TPN_Consulta::Funcionario(QString()); } },
        { BtnEd_Pedido, Lbl_Pedido,
            [](int pChave) {
                return ComPrefixo(u"NRO PEDIDO: "_s, Ler(pChave, u"PEDIDO"_s, u"NRO_PEDIDO"_s));
            },
            [] {
                return ChaveEscolhida(
                    TPN_Consulta::Pedido(u"Consulta de Pedidos"_s, u"1=1"_s, true, u"ID"_s, false, false));
            } },
        { BtnEd_Nota, Lbl_Nota,
            [](int pChave) {
                return ComPrefixo(u"NRO NOTA: "_s, Ler(pChave, u"NOTA_FISCAL"_s, u"NRO_NOTA"_s));
            },
            [] { return TPN_ConsultaComum::NotaFiscal(u"1=1"_s, u"ID"_s, false, false); } },
        { BtnEd_Conta, Lbl_Conta,
            [](int pChave) { return ComPrefixo(u"DOCUMENTO: "_s, Ler(pChave, u"CONTA"_s, u"DOCUMENTO"_s)); },
            [] { return TPN_Consulta::ContaGeral(QString()); } },
    };
    for (const TCampoId &campo : FCamposId) {
        TPNButtonEdit *edit = campo.Edit;
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(*CampoDe(edit)); }); };
        edit->OnExit
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ExitShowPesquisa(*CampoDe(edit)); }); };
    }
}

const TfOtr_FiltrosAgenda::TCampoId *TfOtr_FiltrosAgenda::CampoDe(const QObject *pControle) const
{
    for (const TCampoId &campo : FCamposId)
        if (campo.Edit == pControle)
            return &campo;
    return nullptr;
}

void TfOtr_FiltrosAgenda::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TfOtr_FiltrosAgenda::FormShow()
{
    TPN_Interface::SetupInterface(this);
    MostrarId(FCamposId[0], FCliente);
    MostrarId(FCamposId[1], FCategoria);
    MostrarId(FCamposId[2], FFuncionario);
    MostrarId(FCamposId[3], FPedido);
    MostrarId(FCamposId[4], FNota);
    MostrarId(FCamposId[5], FConta);
    if (!FContato.trimmed().isEmpty())
        Ed_Contato->setText(FContato);
    if (!FAssunto.trimmed().isEmpty())
        Ed_Assunto->setText(FAssunto);
    if (!FMensagem.trimmed().isEmpty())
        Ed_Mensagem->setText(FMensagem);
    if (FDataIni != 0 && FDataFim != 0) {
        MkEd_DataIni->setText(Rtl::FormatDateTime(kFormatoData, FDataIni));
        MkEd_DataFim->setText(Rtl::FormatDateTime(kFormatoData, FDataFim));
    }
}

void TfOtr_FiltrosAgenda::MostrarId(const TCampoId &pCampo, int pValor)
{
    if (pValor == 0)
        return;
    pCampo.Edit->setText(QString::number(pValor));
    ExitShowPesquisa(pCampo);
}

void TfOtr_FiltrosAgenda::FormKeyDown(quint16 &Key)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        SetModalResult(mrCancel);
    } else if (Key == TPNTeclado::VK_F5) {
        if (const TCampoId *campo = CampoDe(focusWidget())) {
            Key = 0;
            ShowPesquisa(*campo);
        }
    }
}

void TfOtr_FiltrosAgenda::ShowPesquisa(const TCampoId &pCampo)
{
    const int escolhido = pCampo.Pesquisar();
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(pCampo.Edit, escolhido);
    if (pCampo.Edit->hasFocus())
        focusNextChild();
    else
        ExitShowPesquisa(pCampo);
}

void TfOtr_FiltrosAgenda::ExitShowPesquisa(const TCampoId &pCampo)
{
    const int chave = LerId(*pCampo.Edit);
    const QString descricao = chave != 0 ? pCampo.Descrever(chave) : QString();
    pCampo.Rotulo->setText(descricao);
    if (descricao.isEmpty())
        pCampo.Edit->clear();
}

int TfOtr_FiltrosAgenda::LerId(const TPNButtonEdit &pEdit)
{
    const QString texto = pEdit.text().trimmed();
    if (texto.isEmpty())
        return 0;
    bool numero = false;
    const int valor = texto.toInt(&numero);
    if (!numero)
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(texto));
    return valor;
}

bool TfOtr_FiltrosAgenda::DataVazia(const TPNMaskEdit &pEdit)
{
    const QString semBrancos = QString(pEdit.text()).remove(u' ');
    return semBrancos.isEmpty() || semBrancos == u"//"_s;
}

void TfOtr_FiltrosAgenda::Btn_PesquisarClick()
{
    FAssunto = Ed_Assunto->text().trimmed();
    FContato = Ed_Contato->text().trimmed();
    FMensagem = Ed_Mensagem->text().trimmed();
    FCliente = LerId(*BtnEd_Cliente);
    FCategoria = LerId(*BtnEd_Categoria);
    FFuncionario = LerId(*BtnEd_Funcionario);
    FPedido = LerId(*BtnEd_Pedido);
    FNota = LerId(*BtnEd_Nota);
    FConta = LerId(*BtnEd_Conta);
    if (!DataVazia(*MkEd_DataIni) && !DataVazia(*MkEd_DataFim)) {
        const TDateTime inicio = LerData(*MkEd_DataIni);
        const TDateTime fim = LerData(*MkEd_DataFim);
        if (fim < inicio)
            throw TExceptionValidacao(u"Insira uma Data válida."_s);
        FDataIni = inicio;
        FDataFim = fim;
    } else {
        FDataIni = 0;
        FDataFim = 0;
    }
    SetModalResult(mrOk);
}

void TfOtr_FiltrosAgenda::RzButton1Click()
{
    for (const TCampoId &campo : FCamposId) {
        campo.Edit->clear();
        campo.Rotulo->clear();
    }
    Ed_Contato->clear();
    Ed_Assunto->clear();
    Ed_Mensagem->clear();
    MkEd_DataIni->clear();
    MkEd_DataFim->clear();
}
