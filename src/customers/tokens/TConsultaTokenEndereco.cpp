#include "customers/tokens/TConsultaTokenEndereco.h"

#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "customers/tokens/TCns_TokenCliente.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/toolkit/TLarguraMascara.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const char *const kImagem = "ImageIndex";

// The customer's main address (TIPO_ENDERECO 0).
const QString kEnderecoPrincipal = u"CADASTRO_ENDERECO"_s;
const QString kCondicaoEndereco = u"TIPO_ENDERECO = 0"_s;

} // namespace

TConsultaTokenEndereco::TConsultaTokenEndereco(QWidget *pParent,
    const std::function<TCns_TokenCliente *(QObject *)> &pConsulta, const QString &pCampoCliente)
    : TPNForm(pParent)
{
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FConsulta = pConsulta(this);
    Montar(pCampoCliente);
}

TConsultaTokenEndereco::~TConsultaTokenEndereco() = default;

void TConsultaTokenEndereco::Montar(const QString &pCampoCliente)
{
    const auto imagem = [](TPNImage &pImagem) {
        pImagem.setFixedSize(20, 20);
        pImagem.setVisible(false);
    };
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"CNPJ"_s, Vazio(), u"Nro"_s, Vazio(), u"CEP"_s, Vazio() },
                {
                    Kit(Ed_CNPJ, u"Ed_CNPJ"_s).Com([](TPNEdit &pEdit) {
                        pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) {
                            TPN_Interface::KeyPressNumericAndLetters(Sender, Key);
                            Key = Key.toUpper();
                        };
                    }),
                    Kit(Img_CNPJ, u"Img_CNPJ"_s).Com(imagem),
                    Kit(Ed_Nro, u"Ed_Nro"_s).Com([](TPNEdit &pEdit) {
                        pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) {
                            TPN_Interface::KeyPressNumeric(Sender, Key);
                        };
                    }),
                    Kit(Img_Nro, u"Img_Nro"_s).Com(imagem),
                    Kit(MkEd_CEP, u"MkEd_CEP"_s).Com([](TPNMaskEdit &pEdit) {
                        pEdit.AplicarMascara(u"!99999-999;0;"_s);
                        pEdit.setMaxLength(9);
                        pEdit.setMinimumWidth(LarguraDoValorMascarado(pEdit));
                    }),
                    Kit(Img_CEP, u"Img_CEP"_s).Com(imagem),
                },
            },
            Linha { u"Endereço"_s, Kit(Lbl_Endereco, u"Lbl_Endereco"_s).Fator(1) },
            Kit(Grd_Consulta, u"Grd_Consulta"_s)
                .Com([](TPNGrid &pGrade) { pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers); })
                .Fator(1),
        });
    TPN_Interface::SetField(FConsulta->DataSource(),
        { u"FK_CADASTRO"_s, pCampoCliente, u"DESCRICAO"_s, u"TOKEN"_s }, Grd_Consulta);
    TPNGridDataLink::De(Grd_Consulta)
        ->DefinirColunas({ { u"FK_CADASTRO"_s, u"ID Cliente"_s, 80 }, { pCampoCliente, u"Cliente"_s, 250 },
            { u"DESCRICAO"_s, u"Descricao"_s, 250 }, { u"TOKEN"_s, u"Token"_s, 90 } });
    for (TPNEdit *edit : { Ed_CNPJ, Ed_Nro, static_cast<TPNEdit *>(MkEd_CEP) })
        edit->OnExit = [this](QObject *) { ExitValidando(); };
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

void TConsultaTokenEndereco::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TConsultaTokenEndereco::FormShow()
{
    LimpaTela();
    TPN_Interface::SetFocus(Ed_CNPJ);
}

void TConsultaTokenEndereco::LimpaTela()
{
    FClienteID = 0;
    FCnpj_Valido = false;
    FNro_Valido = false;
    FCep_Valido = false;
    for (TPNEdit *edit : { Ed_CNPJ, Ed_Nro, static_cast<TPNEdit *>(MkEd_CEP) })
        edit->clear();
    for (TPNImage *imagem : { Img_CNPJ, Img_Nro, Img_CEP }) {
        imagem->setVisible(false);
        imagem->setProperty(kImagem, QVariant());
    }
    Lbl_Endereco->clear();
    FConsulta->Fechar(true);
}

int TConsultaTokenEndereco::ImagemMostrada(const TPNImage &pImagem)
{
    return pImagem.isVisible() ? pImagem.property(kImagem).toInt() : -1;
}

// A blank edit only turns its image to the invalid one; it stays hidden until something was
// typed.
void TConsultaTokenEndereco::MostrarImagem(TPNImage &pImagem, bool pValido, bool pTornarVisivel)
{
    pImagem.setProperty(kImagem, pValido ? ImgValido : ImgInvalido);
    pImagem.setPixmap(pValido ? TPNIcones::Icone(TPNIcone::Confirmar, Qt::darkGreen, 18).pixmap(18)
                              : TPNIcones::Icone(TPNIcone::Erro, Qt::red, 18).pixmap(18));
    if (pTornarVisivel)
        pImagem.setVisible(true);
}

QString TConsultaTokenEndereco::EnderecoPrincipal(const QString &pCampos) const
{
    const Variant valor = TBaseDadosPadrao::BD()->GetLookup(Variant(FClienteID), u"FK_CADASTRO"_s,
        kEnderecoPrincipal, pCampos, kCondicaoEndereco, nullptr, false);
    return valor.IsNullOrEmpty() ? QString() : valor.AsString();
}

void TConsultaTokenEndereco::ValidarCnpj()
{
    FClienteID = 0;
    FCnpj_Valido = false;
    Lbl_Endereco->clear();
    if (Ed_CNPJ->text().trimmed().isEmpty()) {
        MostrarImagem(*Img_CNPJ, false, false);
        return;
    }
    if (TPN_String::GetNumbersAndLetters(Ed_CNPJ->text()).size() == 14)
        Ed_CNPJ->setText(TPN_Validacao::CNPJSetMask(Ed_CNPJ->text()));
    const Variant id = TBaseDadosPadrao::BD()->GetLookup(Variant(Ed_CNPJ->text()), u"CNPJ_CPF"_s,
        u"CADASTRO"_s, u"ID"_s, u"CHK_CLIENTE = 'S' AND CHK_SISTEMAS = 'S'"_s, nullptr, false);
    if (!id.IsNullOrEmpty() && id.AsInteger() != 0) {
        FClienteID = id.AsInteger();
        FCnpj_Valido = true;
    }
    MostrarImagem(*Img_CNPJ, FCnpj_Valido, true);
    if (FClienteID == 0)
        return;
    const QString tipo = EnderecoPrincipal(u"TIPO"_s);
    const QString logradouro = EnderecoPrincipal(u"LOGRADOURO"_s);
    Lbl_Endereco->setText(logradouro.isEmpty() ? tipo : tipo + u' ' + logradouro);
}

bool TConsultaTokenEndereco::ConfereEndereco(
    const QString &pDigitado, const QString &pCampo, TPNImage &pImagem)
{
    if (pDigitado.trimmed().isEmpty()) {
        MostrarImagem(pImagem, false, false);
        return false;
    }
    const bool valido = FClienteID != 0 && EnderecoPrincipal(pCampo) == pDigitado;
    MostrarImagem(pImagem, valido, true);
    return valido;
}

void TConsultaTokenEndereco::ExitValidando()
{
    ValidarCnpj();
    FNro_Valido = ConfereEndereco(Ed_Nro->text(), u"NUMERO"_s, *Img_Nro);
    // Eight digits: the mask keeps no dash.
    FCep_Valido = ConfereEndereco(MkEd_CEP->TextoMascarado(), u"CEP"_s, *Img_CEP);
    if (!(FCnpj_Valido && FNro_Valido && FCep_Valido)) {
        FConsulta->Fechar(true);
        return;
    }
    FConsulta->Cliente = FClienteID;
    FConsulta->Abrir();
}
