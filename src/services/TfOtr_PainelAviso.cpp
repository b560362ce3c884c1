#include "services/TfOtr_PainelAviso.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/TExceptions.h"
#include "core/TTipoComumEnums.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Imagem.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "services/TAlertTipo.h"
#include "services/TAlertaImagem.h"
#include "services/TAvisoMetadata.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfOtr_PainelAviso> fOtr_PainelAviso;

namespace {

constexpr int kLarguraPrevia = 496;
const QString kTabelaUsuarios = u"SYS_USUARIO Usu left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO) "
                                "left join CADASTRO_FUNCIONARIO Fnc on (Cad.ID = Fnc.FK_CADASTRO)"_s;

// The product lines that can receive notices, in the house's order.
const QList<TTipoModuloSistema> &SistemasAviso()
{
    static const QList<TTipoModuloSistema> sistemas { TTipoModuloSistema::TpMdlSistTipo_Caldrix };
    return sistemas;
}

QString NomeSistema(TTipoModuloSistema pSistema)
{
    return QString::fromUtf8(TiposModuloSistema[int(pSistema)].Nome);
}

// The position of a name in the house's table of product names.
TTipoModuloSistema SistemaDoNome(const QString &pNome)
{
    for (int i = 0; i < int(TiposModuloSistema.size()); ++i)
        if (QString::fromUtf8(TiposModuloSistema[i].Nome) == pNome)
            return TTipoModuloSistema(i);
    throw TExceptionValidacao(u"Selecione o sistema!"_s);
}

void Numerico(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

bool ChaveValida(int pChave)
{
    return pChave != 0;
}

} // namespace

TfOtr_PainelAviso::TfOtr_PainelAviso(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_PainelAviso"_s);
    SetCaption(u"Painel de Avisos"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(760, 560);
    Montagem();
    LigarEventos();
    CmbBox_Tipo->setCurrentIndex(TAlrTpEnvio_Texto);
    CmbBox_Sistema->setCurrentIndex(0);
    CmbBox_TipoChange();
    fOtr_PainelAviso = this;
}

TfOtr_PainelAviso::~TfOtr_PainelAviso() = default;

void TfOtr_PainelAviso::Montagem()
{
    Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s, u"Empresa"_s, Vazio(), u"Sistema"_s },
                {
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s),
                    Kit(BtnEd_Empresa, u"BtnEd_Empresa"_s).Com(Numerico),
                    Kit(Lbl_Empresa, u"Lbl_Empresa"_s),
                    Kit(CmbBox_Sistema, u"CmbBox_Sistema"_s),
                },
                { u"Função"_s, Vazio(), u"Depto."_s, Vazio() },
                {
                    Kit(BtnEd_Funcao, u"BtnEd_Funcao"_s).Com(Numerico),
                    Kit(Lbl_Funcao, u"Lbl_Funcao"_s),
                    Kit(BtnEd_Depto, u"BtnEd_Depto"_s).Com(Numerico),
                    Kit(Lbl_Depto, u"Lbl_Depto"_s),
                },
            },
            u"Usuários"_s,
            Kit(Multi_Usuarios, u"Multi_Usuarios"_s).Com([](TMultiSelect &pMulti) {
                pMulti.setMinimumHeight(30);
            }),
            u"Assunto"_s,
            Kit(Ed_Assunto, u"Ed_Assunto"_s).Com([](TPNEdit &pEdit) { pEdit.setMaxLength(50); }),
            u"Mensagem"_s,
            Kit(Mm_Mensagem, u"Mm_Mensagem"_s).Fator(1),
            Kit(Pn_Link, u"Pn_Link"_s)
                .Conteudo(Linha {
                    u"Link"_s,
                    Kit(Ed_Link, u"Ed_Link"_s).Com([](TPNEdit &pEdit) { pEdit.setMaxLength(200); }).Fator(1),
                }),
            Kit(Pn_Imagem, u"Pn_Imagem"_s)
                .Conteudo(Linha {
                    Kit(Img_Imagem, u"Img_Imagem"_s).Fator(1),
                    Kit(Btn_Carregar, u"Btn_Carregar"_s).Texto(u"Carregar"_s).Alinhar(Qt::AlignTop),
                })
                .Fator(1),
            Linha {
                Estica(),
                Kit(Btn_Enviar, u"Btn_Enviar"_s).Texto(u"Enviar"_s),
                Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar"_s),
            },
        });
    CmbBox_Tipo->addItems({ AlertTipoEnvioTexto(TAlrTpEnvio_Texto), AlertTipoEnvioTexto(TAlrTpEnvio_Imagem),
        AlertTipoEnvioTexto(TAlrTpEnvio_Link) });
    for (const TTipoModuloSistema sistema : SistemasAviso())
        CmbBox_Sistema->addItem(NomeSistema(sistema));
    Img_Imagem->setAlignment(Qt::AlignCenter);
    Img_Imagem->setMinimumHeight(120);
}

void TfOtr_PainelAviso::LigarEventos()
{
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Empresa);
    TPN_Interface::setLink(Lbl_Funcao, BtnEd_Funcao, TRelDinamicoTipoLkp::RelDinTpLkp_Funcao);
    TPN_Interface::setLink(Lbl_Depto, BtnEd_Depto, TRelDinamicoTipoLkp::RelDinTpLkp_Departamento);
    for (TPNButtonEdit *edit : { BtnEd_Empresa, BtnEd_Funcao, BtnEd_Depto }) {
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Consultar(edit); }); };
        connect(edit, &QLineEdit::editingFinished, this,
            [this, edit] { ExecutarProtegido(this, [&] { ProcurarNome(edit); }); });
    }
    Multi_Usuarios->SetExibeSetLink(TPN_Interface::CopyrightAtual() == u"NorviaGenerico"_s);
    Multi_Usuarios->OnClickButton
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarUsuario(); }); };
    Multi_Usuarios->OnClickLinkButton
        = [this](QObject *Sender) { ExecutarProtegido(this, [&] { AbrirUsuario(Sender); }); };
    // The picker moves on by itself on Enter in an empty edit.
    Multi_Usuarios->edtOnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key != VK_F5 && Key != VK_RETURN)
            return;
        const quint16 tecla = Key;
        Key = 0;
        ExecutarProtegido(this, [&] { tecla == VK_F5 ? ConsultarUsuario() : AdicionarUsuarioDigitado(); });
    };
    Multi_Usuarios->edtOnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    connect(CmbBox_Sistema, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    TPN_Botao::LigarClique(Btn_Carregar, this, [this] { Btn_CarregarClick(); });
    TPN_Botao::LigarClique(Btn_Enviar, this, [this] { Btn_EnviarClick(); });
    TPN_Botao::LigarClique(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    Img_Imagem->OnDblClick = [this](QObject *) { ExecutarProtegido(this, [this] { Img_ImagemDblClick(); }); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
}

void TfOtr_PainelAviso::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TfOtr_PainelAviso::FormShow()
{
    TPN_Interface::SetupInterface(this);
    BtnEd_Empresa->setEnabled(GSysCfg().Geral.MultiEmpresa);
    EmpresaPadrao();
    CmbBox_TipoChange();
    TPN_Interface::SetFocus(CmbBox_Tipo);
}

void TfOtr_PainelAviso::EmpresaPadrao()
{
    const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    if (empresa > 0)
        BtnEd_Empresa->setText(QString::number(empresa));
    else
        BtnEd_Empresa->clear();
    ProcurarNome(BtnEd_Empresa);
}

void TfOtr_PainelAviso::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    QWidget *foco = focusWidget();
    if (Key == VK_F5 && (foco == BtnEd_Empresa || foco == BtnEd_Funcao || foco == BtnEd_Depto)) {
        Key = 0;
        Consultar(static_cast<TPNButtonEdit *>(foco));
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfOtr_PainelAviso::CmbBox_TipoChange()
{
    const int tipo = CmbBox_Tipo->currentIndex();
    Pn_Imagem->setVisible(tipo == TAlrTpEnvio_Imagem);
    Pn_Link->setVisible(tipo == TAlrTpEnvio_Link);
}

// A chosen key goes into the edit, its name is looked up and the focus moves on.
bool TfOtr_PainelAviso::Consultar(TPNButtonEdit *pEdit)
{
    int chave = 0;
    if (pEdit == BtnEd_Empresa)
        chave = TPN_Consulta::Empresa(QString());
    else if (pEdit == BtnEd_Funcao)
        chave = TPN_Consulta::Funcao();
    else if (pEdit == BtnEd_Depto)
        chave = TPN_Consulta::Departamento();
    else
        return false;
    if (ChaveValida(chave)) {
        pEdit->setText(QString::number(chave));
        ProcurarNome(pEdit);
        MoverFocoAdiante(this);
    }
    return true;
}

void TfOtr_PainelAviso::ProcurarNome(TPNButtonEdit *pEdit)
{
    TPNLabel *rotulo = pEdit == BtnEd_Empresa ? Lbl_Empresa : pEdit == BtnEd_Funcao ? Lbl_Funcao : Lbl_Depto;
    Variant nome;
    if (!pEdit->text().trimmed().isEmpty()) {
        const Variant chave(Numero(pEdit));
        TAbsDataBase &banco = *TBaseDadosPadrao::BD();
        if (pEdit == BtnEd_Empresa)
            nome = banco.GetLookup(
                chave, u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_EMPRESA = 'S' AND STATUS = 1"_s);
        else if (pEdit == BtnEd_Funcao)
            nome = banco.GetLookup(chave, u"ID"_s, u"CADASTRO_FUNCAO"_s, u"DESCRICAO"_s);
        else
            nome = banco.GetLookup(chave, u"ID"_s, u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s);
    }
    if (nome.IsNullOrEmpty()) {
        pEdit->clear();
        rotulo->clear();
    } else {
        rotulo->setText(nome.AsString());
    }
}

QString TfOtr_PainelAviso::CondicaoUsuarios() const
{
    QString condicao = u"Usu.STATUS = 0"_s;
    if (!BtnEd_Funcao->text().trimmed().isEmpty())
        condicao += u" AND (Fnc.FK_FUNCAO = %1)"_s.arg(Numero(BtnEd_Funcao));
    if (!BtnEd_Depto->text().trimmed().isEmpty())
        condicao += u" AND (Fnc.FK_DEPARTAMENTO = %1)"_s.arg(Numero(BtnEd_Depto));
    return condicao;
}

void TfOtr_PainelAviso::ConsultarUsuario()
{
    const int usuario = TPN_Consulta::UsuarioFuncao(CondicaoUsuarios());
    if (ChaveValida(usuario))
        AdicionarUsuario(usuario);
}

void TfOtr_PainelAviso::AdicionarUsuarioDigitado()
{
    bool numero = false;
    const int usuario = Multi_Usuarios->EditText().trimmed().toInt(&numero);
    if (numero && ChaveValida(usuario))
        AdicionarUsuario(usuario);
}

// Only a user the condition admits is added; the edit is emptied once one is.
void TfOtr_PainelAviso::AdicionarUsuario(int pId)
{
    const Variant nome = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pId), u"Usu.ID"_s, kTabelaUsuarios, u"Usu.NOME"_s, CondicaoUsuarios(), nullptr, false);
    if (nome.IsNullOrEmpty())
        return;
    Multi_Usuarios->Add(nome.AsString(), Variant(pId));
    Multi_Usuarios->SetEditText(QString());
}

void TfOtr_PainelAviso::AbrirUsuario(QObject *pLink)
{
    const auto *link = qobject_cast<QWidget *>(pLink);
    const int indice = link ? Multi_Usuarios->Chips().indexOf(link->parentWidget()) : -1;
    if (indice < 0)
        return;
    const int usuario = Multi_Usuarios->RetornaListaKeyItem(indice).AsInteger();
    AbrirTelaRegistrada(
        u"TfCad_Usuario"_s, true, [usuario](IRegisterForm &pForm) { pForm.getRegistro(usuario, Variant()); });
}

// The chosen file must be an image of one of the offered types: receivers accept no other.
void TfOtr_PainelAviso::Btn_CarregarClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Imagens|*.jpg;*.jpeg;*.png"_s, this);
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return;
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    QImageReader leitor(arquivo);
    leitor.setAutoTransform(true);
    const QByteArray formato = leitor.format();
    const bool tipoOferecido = (extensao == u"png"_s && formato == "png")
        || ((extensao == u"jpg"_s || extensao == u"jpeg"_s) && formato == "jpeg");
    QImage imagem = tipoOferecido ? leitor.read() : QImage();
    if (imagem.isNull())
        throw TExceptionValidacao(u"O arquivo escolhido não é uma imagem válida (png, jpg ou jpeg)."_s);
    FCaminhoImagem = arquivo;
    if (imagem.width() != kLarguraPrevia)
        imagem = imagem.scaledToWidth(kLarguraPrevia, Qt::SmoothTransformation);
    Img_Imagem->setPixmap(QPixmap::fromImage(imagem));
}

void TfOtr_PainelAviso::Img_ImagemDblClick()
{
    if (FCaminhoImagem.isEmpty())
        throw TExceptionValidacao(u"Não há imagem!"_s);
    TAlertaImagem::Abrir(FCaminhoImagem);
}

void TfOtr_PainelAviso::Validar() const
{
    const int tipo = CmbBox_Tipo->currentIndex();
    if (Ed_Assunto->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Preencha o assunto!"_s);
    if (Mm_Mensagem->toPlainText().trimmed().isEmpty())
        throw TExceptionValidacao(u"Preencha a mensagem!"_s);
    if (tipo == TAlrTpEnvio_Imagem && FCaminhoImagem.isEmpty())
        throw TExceptionValidacao(u"Preencha a imagem!"_s);
    if (tipo != TAlrTpEnvio_Link)
        return;
    const QString link = Ed_Link->text();
    if (link.trimmed().isEmpty())
        throw TExceptionValidacao(u"Preencha o link!"_s);
    if (!link.startsWith(u"www."_s) && !link.startsWith(u"http://"_s) && !link.startsWith(u"https://"_s))
        throw TExceptionValidacao(u"Insira um link válido!"_s);
}

QList<int> TfOtr_PainelAviso::Receptores() const
{
    QList<int> receptores;
    for (const Variant &chave : Multi_Usuarios->RetornarListaKey())
        receptores << chave.AsInteger();
    return receptores;
}

void TfOtr_PainelAviso::Btn_EnviarClick()
{
    Validar();
    const auto tipo = TAlertTipoEnvio(CmbBox_Tipo->currentIndex());
    const int empresa = Numero(BtnEd_Empresa);
    QString dados;
    if (tipo == TAlrTpEnvio_Imagem)
        dados = TPN_Imagem::ImageToBase64Encoding(FCaminhoImagem, true);
    else if (tipo == TAlrTpEnvio_Link)
        dados = Ed_Link->text();
    const QString assunto = Ed_Assunto->text();
    const QString mensagem = Mm_Mensagem->toPlainText();
    const QString metadata = TAvisoMetadata::Montar(tipo, assunto, mensagem, dados);
    TOtr_GlobalAlert::AddEvento(TAlrTp_Generico, Receptores(), assunto, mensagem, metadata,
        { SistemaDoNome(CmbBox_Sistema->currentText()) }, empresa);
    TPN_Mensagem::Aviso(u"Aviso enviado com sucesso!"_s, this);
}

void TfOtr_PainelAviso::Btn_LimparClick()
{
    CmbBox_Tipo->setCurrentIndex(TAlrTpEnvio_Texto);
    CmbBox_Sistema->setCurrentIndex(0);
    Multi_Usuarios->Clear();
    Ed_Assunto->clear();
    Ed_Link->clear();
    Mm_Mensagem->clear();
    Img_Imagem->clear();
    FCaminhoImagem.clear();
    EmpresaPadrao();
    BtnEd_Funcao->clear();
    BtnEd_Depto->clear();
    Lbl_Funcao->clear();
    Lbl_Depto->clear();
    CmbBox_TipoChange();
}
